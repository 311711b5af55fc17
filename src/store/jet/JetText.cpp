#include "store/jet/JetText.h"

namespace dornave::store::jet {

QString jetText(const unsigned char* bytes, int size) {
    QString text = QStringLiteral("");
    text.reserve(size);
    const bool compressed = size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    bool oneByte = compressed;
    for (int i = compressed ? 2 : 0; i < size;) {
        if (compressed && bytes[i] == 0) {
            oneByte = !oneByte;
            ++i;
        } else if (oneByte) {
            text.append(QChar(char16_t(bytes[i])));
            ++i;
        } else if (i + 1 < size) {
            text.append(QChar(char16_t(bytes[i] | bytes[i + 1] << 8)));
            i += 2;
        } else {
            break; // a stray last byte
        }
    }
    return text;
}

} // namespace dornave::store::jet

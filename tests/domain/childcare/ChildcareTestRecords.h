#pragma once

#include "domain/childcare/ChildcareRecord.h"

namespace dornave::domain::testing {

// A CSED case of the second quarter of 2023 that passes every rule of the full check: a woman,
// payment from 2023.04.01 to 2023.06.30 on a daily base of 10 000,00.
inline childcare::ChildcareRecord ValidCsed() {
    childcare::ChildcareRecord rec;
    rec.kind = childcare::ChildcareKind::Csed;
    rec.key = {2023, 2, 1};
    rec.statusz = "1";
    rec.taj = "123456782";
    rec.szul_dat = "1990.05.05";
    rec.nem = "2";
    rec.bizt_jogv_tip = 1;
    rec.jogvisz = "1";
    rec.varhszul = "2023.04.20";
    rec.fk = "2023.04.01";
    rec.fv = "2023.06.30";
    rec.ujra = "1";
    rec.napalap = " 10000,00";
    rec.jovtip = "1";
    rec.teljossz = 910000;
    return rec;
}

// The same payment as a GYED case of a child born 2022.10.01; passes every rule too.
inline childcare::ChildcareRecord ValidGyed() {
    childcare::ChildcareRecord rec = ValidCsed();
    rec.kind = childcare::ChildcareKind::Gyed;
    rec.varhszul.clear();
    rec.gytaj = "123456782";
    rec.gyeszul = "2022.10.01";
    rec.extra = "1";
    rec.iker = "2";
    return rec;
}

} // namespace dornave::domain::testing

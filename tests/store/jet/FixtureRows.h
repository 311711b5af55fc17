/*
 * Holds the expected contents of the Jet fixtures as compile-time text for tests to compare
 * against. Ordinary tables are written out in full and tied to a file and table name by
 * kExpectedTables, with one constant serving two files where their contents agree. The wide havi
 * table has a shorter form, in one array for each of two data sets. Records, logs and corrections
 * refer to one another by year, quarter and serial, so a change to a record can require changes in
 * its log and correction constants.
 */
#pragma once

// The rows of the Jet fixtures as their README lists them, in mdb-export form: a header line of
// column names, then one line per row; "…" is text ("" an empty text), a bare number an integer,
// an empty cell NULL. Dates are quoted ISO dates in date columns.

struct ExpectedTable {
    // File name without a directory; a file recurs in kExpectedTables, once for each of its listed
    // tables.
    const char* file;
    // Case differs between names: FEOR is in capitals, teaor_2007 is not.
    const char* table;
    // The text starts directly with the header and has no line end after its last line, so
    // splitting at line ends leaves no empty piece. A table without rows is the header alone.
    const char* rows;
};

// Monthly rows: every column holds "0" except the key and the listed counters.
struct ExpectedHaviRow {
    // Year and month as six digits, such as 200801. It is not unique by itself: each month has
    // three rows, told apart by foglJell.
    const char* targyho;
    // Takes the values "1", "2" and "3", once each per month.
    const char* foglJell;
    // Long lists are written as adjacent literals, which the language joins without adding
    // anything. Each piece but the last must therefore end with its own comma and space, or two
    // counters would run together.
    const char* counters; // "NAME=value, …"
};

// One text column and one row. It is listed for stat6b.mdb alone: stat6b-noversion.mdb has no
// verzio entry in kExpectedTables, while the other stat6b constants serve both files.
inline constexpr const char* kStat6bVerzio = R"rows(ver
"6.0")rows";

// Refers to the tetelek record of 2006, quarter 1, serial 2, with quarter 4 of 2006 as the
// correction period. The serial is quoted text here but a bare integer in tetelek, so matching the
// two needs a conversion.
inline constexpr const char* kStat6bKorrekcio = R"rows(ev,negyed,sorszam,k_floppy,k_ev,k_nev
"2006","1","2","1","2006","4")rows";

// Refers to the tgyes_tetelek record of 2007, quarter 2, serial 2. The row for quarter 4, serial 3
// has the same taj and dates, with a base of 3850.00 instead of 3800.00.
inline constexpr const char* kStat6bTgyesKorrekcio = R"rows(ev,negyed,sorszam,k_floppy,k_ev,k_nev
"2007","2","2","0","2007","4")rows";

// A header without rows: the table is expected to exist and be empty, which is not the same as
// being absent.
inline constexpr const char* kStat6bGyedKorrekcio =
    R"rows(ev,negyed,sorszam,k_floppy,k_ev,k_nev)rows";

// Serials run on through the quarters and restart each year. The five columns from betegszab to
// baleseti add up to the inclusive span from ker_kezd to ker_veg: 2006-02-06 to 2006-03-05 is 28
// days, 15 + 13. Amounts are whole numbers: 13 hetven days give 13 * 5200.00 * 0.7 = 47320, 16
// hatvan days give 16 * 4833.33 * 0.6 = 46400, and 26 baleseti days give 26 * 6450.00 = 167700.
// The first row ends with a comma, so its passz_nap is NULL, not 0.
inline constexpr const char* kStat6bTetelek =
    R"rows(ev,negyed,sorszam,taj,nev,nem,szul_dat,bizt_jogv_tip,feor_kod,ker_kat,ker_kezd,ker_veg,betegszab,hatvan,hetven,korhazi,baleseti,szamf_ossz,akt_passz,tap_jel,gy_taj,gy_szul_dat,egyeb_jogv,tap_alap,ell_tip,tp_osszeg,floppy,passz_nap
"2006","1",1,"123456788","Nagy Éva","2","1975-01-01","1",,"1","2006-01-09","2006-01-13",5,0,0,0,0,18500,"0","0",,,,"     0.00",,0,"1",
"2006","1",2,"073115247","Kiss Ödön","1","1962-01-01","1",,"3","2006-02-06","2006-03-05",15,0,13,0,0,60000,"1","8",,,"1","  5200.00","1",47320,"1",0
"2006","2",3,"104872635","Tóth Zsófia","2","1980-01-01","1",,"2","2006-04-10","2006-04-21",0,0,12,0,0,0,"1","5","124077951","2004-05-17","1","  3916.67","2",32900,"1",0
"2006","3",4,"022593182","SZŰCS ŐRS","1","1958-01-01","1","7325","4","2006-07-03","2006-07-28",0,0,0,0,26,0,"1","1",,,"1","  6450.00","6",167700,"1",0
"2006","3",5,"055730462","Horváth Győző","1","1949-01-01","16",,"3","2006-08-14","2006-09-08",10,16,0,0,0,42000,"1","4",,,"2","  4833.33","3",46400,"1",0
"2006","4",6,"118645027","Varga Tünde","2","1988-01-01","2",,"1","2006-10-16","2006-10-20",5,0,0,0,0,9500,"0","0",,,,"     0.00",,0,"1",0
"2007","1",1,"039428716","Őze Margit","2","1968-01-01","1",,"2","2007-01-08","2007-03-16",0,0,68,0,0,0,"1","6",,,"1","  7366.67","1",350653,"1",0
"2007","1",2,"120913767","Fülöp Gyöngyi","2","1983-01-01","9",,"3","2007-02-19","2007-03-09",9,0,0,10,0,10260,"1","8",,,"1","  1425.00","2",8550,"1",0
"2007","2",3,"066152934","Bíró Árpád","1","1971-01-01","1","8417","6","2007-03-26","2007-05-25",0,0,0,0,61,0,"3","2",,,"1","  8120.40","6",495344,"1",20
"2007","3",4,"088241508","Kőműves Kelemen","1","1955-01-01","1","7223","5","2007-07-02","2007-08-10",0,0,0,0,40,0,"1","1",,,"1","  5980.00","6",239200,"1",0
"2007","4",5,"133706482","","2","1990-01-01","18",,"2","2007-10-01","2007-10-19",0,19,0,0,0,0,"1","3",,,"1","  3350.00","4",38190,"0",0
"2007","4",6,"123456788","Nagy Éva","2","1975-01-01","1",,"1","2007-11-05","2007-11-09",5,0,0,0,0,21000,"0","0",,,,"     0.00",,0,"0",0)rows";

// osszeg covers the days within the record's quarter, teljossz the whole period. In the first row
// a day is 6250.00 * 0.7 = 4375; April 1 to May 21 is 51 days, 223125, and all 168 days make
// 735000. Without tgysfv the count runs to the quarter's end: 70 days * 2905 = 203350. The last
// row differs, as its osszeg is the full 452760. The missing name in the second row is NULL, while
// tetelek has one that is empty text.
inline constexpr const char* kStat6bTgyesTetelek =
    R"rows(ev,negyed,sorszam,statusz,taj,nev,szul_dat,bizt_jogv_tip,jogvisz,varhszul,gyeszul,tgysfk,tgysfv,ujra,vissza,napalap,jovtip,osszeg,visszossz,teljossz,floppy
"2006","2",1,"1","044182074","Szabó Eszter","1978-03-14","1","1","2006-01-02","2005-12-28","2005-12-05","2006-05-21","2","2","  6250.00","1",223125,0,735000,"1"
"2006","4",2,"2","140523395",,"1984-07-22","1","1","2006-11-20",,"2006-10-23",,"2","2","  4150.00","1",203350,0,203350,"1"
"2007","1",1,"1","097361141","Kútvölgyi Ágnes","1981-11-02","3","2",,"2006-09-10","2006-08-20","2007-02-03","2","2","  5733.33","2",136453,0,674240,"1"
"2007","2",2,"1","155809277","Pintér Boglárka","1986-05-30","1","1","2007-01-15","2007-01-11","2006-12-18","2007-06-03","2","2","  3800.00","1",170240,0,446880,"1"
"2007","4",3,"1","155809277","Pintér Boglárka","1986-05-30","1","1","2007-01-15","2007-01-11","2006-12-18","2007-06-03","2","2","  3850.00","1",452760,0,452760,"0")rows";

// Without gyedfv a record counts to the end of its quarter: at 3200.00 * 0.7 = 2240 a day, 92 days
// make 206080 and the 164 days since 2006-04-20 make 367360. Not each total follows this way: the
// first row has 391917, less than 142 days * 3150 = 447300. One row fills napalap2 and napalap3;
// the others hold a padded 0.00 there, not NULL.
inline constexpr const char* kStat6bGyedTetelek =
    R"rows(ev,negyed,sorszam,statusz,taj,nev,nem,szul_dat,bizt_jogv_tip,jogvisz,gytaj,gyeszul,vissza,gyedfk,gyedfv,gyes,napalap,jovtip,osszeg,visszaossz,teljossz,floppy,napalap2,napalap3
"2006","1",1,"1","102645819","Fekete Judit","2","1976-08-09","1","1","204311975","2004-02-20","1","2005-10-01","2006-02-19","2","  4500.00","1",157500,94500,391917,"1","     0.00","     0.00"
"2006","3",2,"2","085903421","Kovácsné Bárány Ildikó","2","1979-04-25","1","1","209188646","2005-11-03","2","2006-04-20",,"2","  3200.00","1",206080,0,367360,"1","     0.00","     0.00"
"2007","1",1,"1","111473900","Papp Gergő","1","1974-12-01","3","2","205750218","2005-03-14","1","2006-09-01","2007-03-13","1","  5600.00","2",243577,45000,573137,"1","     0.00","     0.00"
"2007","3",2,"1","062288150","Dobos Csilla","2","1982-06-17","1","1","210166488","2006-01-30","2","2006-07-17","2007-08-31","2","  4166.67","3",180834,0,1208737,"1","  4366.67","  4600.00"
"2007","4",3,"2","136580269","Őri Zsuzsanna","2","1985-10-05","1","1","213394709","2007-01-22","2","2007-07-08",,"2","  3650.00","1",235060,0,452235,"0","     0.00","     0.00")rows";

// sorszam is the highest tetelek serial reached by that quarter: 2, 3, 5, 6 in 2006. zart is 0 in
// the last quarter alone, the one whose tetelek rows have floppy "0". negyed is an integer here
// but text in tetelek.
inline constexpr const char* kStat6bNaplo = R"rows(ev,negyed,sorszam,zart
"2006",1,2,1
"2006",2,3,1
"2006",3,5,1
"2006",4,6,1
"2007",1,2,1
"2007",2,3,1
"2007",3,4,1
"2007",4,6,0)rows";

// Begins with 0 because 2006 has no tgyes_tetelek row before quarter 2. A quarter without new
// records repeats the number before it, as quarter 3 of 2006 does.
inline constexpr const char* kStat6bTgyesNaplo = R"rows(ev,negyed,sorszam,zart
"2006",1,0,1
"2006",2,1,1
"2006",3,1,1
"2006",4,2,1
"2007",1,1,1
"2007",2,2,1
"2007",3,2,1
"2007",4,3,0)rows";

// Follows gyed_tetelek in the same way: in 2007 serial 1 dates from quarter 1 and is repeated in
// quarter 2, then serials 2 and 3 arrive in quarters 3 and 4.
inline constexpr const char* kStat6bGyedNaplo = R"rows(ev,negyed,sorszam,zart
"2006",1,1,1
"2006",2,1,1
"2006",3,2,1
"2006",4,2,1
"2007",1,1,1
"2007",2,1,1
"2007",3,2,1
"2007",4,3,0)rows";

// The identifiers are text, since 0001834215 would lose its leading zeros as a number; kif is the
// one integer.
inline constexpr const char* kLegacyTorzs = R"rows(ado,nyilv_szam,ksh_szam,nev,cim,kif
"15735667218","0001834215","15735667310911318","ŐRSÉGI FAFELDOLGOZÓ ÉS BÚTORGYÁRTÓ KFT.","9941 Őriszentpéter, Kovácsszer utca 14/B.",1)rows";

// Has the columns of the stat6b table but other rates: 18 hetven days give 18 * 16250.00 * 0.6 =
// 175500, and 10 korhazi days give 10 * 7733.33 * 0.5 = 38667. Two amounts do not follow from base
// and days in this way: 278400 in 2023, quarter 1, where 18 * 26500.00 * 0.6 would be 286200, and
// 430200 in 2023, quarter 3, which is 90 percent of 40 * 11950.00. Take care not to recompute them
// by the general pattern.
inline constexpr const char* kLegacyTetelek =
    R"rows(ev,negyed,sorszam,taj,nev,nem,szul_dat,bizt_jogv_tip,feor_kod,ker_kat,ker_kezd,ker_veg,betegszab,hatvan,hetven,korhazi,baleseti,szamf_ossz,akt_passz,tap_jel,gy_taj,gy_szul_dat,egyeb_jogv,tap_alap,ell_tip,tp_osszeg,floppy,passz_nap
"2022","1",1,"091277347","Major Boglárka","2","1991-01-01","1",,"1","2022-01-10","2022-01-14",5,0,0,0,0,47500,"0","0",,,,"     0.00",,0,"1",0
"2022","1",2,"177023859","Szalai Ödön","1","1969-01-01","1",,"3","2022-02-07","2022-03-11",15,0,18,0,0,171000,"1","8",,,"1"," 16250.00","1",175500,"1",0
"2022","2",3,"144190265","Farkas Zsófia","2","1988-01-01","1",,"2","2022-04-04","2022-04-15",0,0,12,0,0,0,"1","5","219044165","2019-06-03","1"," 12480.00","2",89856,"1",0
"2022","3",4,"066502717","Pásztor Ernő","1","1964-01-01","1","8425","4","2022-07-11","2022-08-19",0,0,0,0,40,0,"1","1",,,"1"," 14200.00","1",568000,"1",0
"2022","3",5,"188135901","Hegedűs Tímea","2","1996-01-01","1",,"2","2022-06-20","2022-09-09",0,0,82,0,0,0,"1","9",,,"1","  9866.67","1",485440,"1",0
"2022","4",6,"052077685","Vörös Gábor","1","1957-01-01","17",,"1","2022-11-14","2022-11-18",5,0,0,0,0,52000,"0","0",,,,"     0.00",,0,"1",0
"2023","1",1,"166384020","FŰZI ŐRS","1","1985-01-01","1",,"3","2023-01-02","2023-02-03",15,0,18,0,0,156000,"1","4",,,"2"," 26500.00","3",278400,"1",0
"2023","1",2,"190455736","Búzás Júlia","2","1993-01-01","9",,"3","2023-03-06","2023-03-24",9,0,0,10,0,64800,"1","8",,,"1","  7733.33","2",38667,"1",0
"2023","2",3,"044792158","Bíró Zoltán","1","1978-01-01","1","7325","6","2023-03-27","2023-05-26",0,0,0,0,61,0,"3","2",,,"1"," 18400.00","2",1122400,"1",25
"2023","3",4,"159246814","Tóth Bálint","1","1990-01-01","1","7223","5","2023-07-03","2023-08-11",0,0,0,0,40,0,"1","1",,,"1"," 11950.00","1",430200,"1",0
"2023","4",5,"205811430","","2","2005-01-01","1",,"2","2023-10-02","2023-10-20",0,19,0,0,0,0,"1","3",,,"1","  7760.00","4",73720,"0",0
"2023","4",6,"091277347","Major Boglárka","2","1991-01-01","1",,"1","2023-11-06","2023-11-10",5,0,0,0,0,68500,"0","0",,,,"     0.00",,0,"0",0)rows";

// Refers to the tetelek record of 2022, quarter 1, serial 2; quarter and serial are both text
// here.
inline constexpr const char* kLegacyKorrekcio = R"rows(ev,negyed,sorszam,k_floppy,k_ev,k_nev
"2022","1","2","1","2022","4")rows";

// Has to agree with tetelek, where the highest serials are 2, 3, 5, 6 in 2022 and 2, 3, 4, 6 in
// 2023. A record added to a quarter raises the number there and in the later quarters of that
// year.
inline constexpr const char* kLegacyNaplo = R"rows(ev,negyed,sorszam,zart
"2022",1,2,1
"2022",2,3,1
"2022",3,5,1
"2022",4,6,1
"2023",1,2,1
"2023",2,3,1
"2023",3,4,1
"2023",4,6,0)rows";

// Nem is an additional last column compared with stat6b. osszeg and visszossz are 0 throughout,
// and teljossz is the base times the days without a reduction: 168 * 11500.00 = 1932000. The row
// without tgysfv runs from 2022-10-24 to the end of December, 69 * 10400.00 = 717600.
inline constexpr const char* kLegacyTgyesTetelek =
    R"rows(ev,negyed,sorszam,statusz,taj,nev,szul_dat,bizt_jogv_tip,jogvisz,varhszul,gyeszul,tgysfk,tgysfv,ujra,vissza,napalap,jovtip,osszeg,visszossz,teljossz,floppy,Nem
"2022","1",1,"1","172855303","Kiss Boglárka","1993-03-14","1","1","2021-09-20","2021-09-16","2021-08-23","2022-02-06","2","2"," 11500.00","1",0,0,1932000,"1","2"
"2022","4",2,"2","199302149",,"1998-07-22","1","1","2022-11-21",,"2022-10-24",,"2","2"," 10400.00","1",0,0,717600,"1","2"
"2023","1",1,"1","147600585","Sárközi Ágota","1990-11-02","3","2",,"2022-09-10","2022-08-20","2023-02-03","2","2"," 14733.33","2",0,0,2475199,"1","2"
"2023","2",2,"1","125583064","Pintér Dániel","1987-05-30","1","1",,"2023-01-11","2023-01-25","2023-06-27","2","2"," 12800.00","1",0,0,1971200,"1","1"
"2023","4",3,"1","125583064","Pintér Dániel","1987-05-30","1","1",,"2023-01-11","2023-01-25","2023-06-27","2","2"," 12950.00","1",0,0,1994300,"0","1")rows";

// The record it refers to has a base of 12800.00; the row with the same taj in quarter 4 has
// 12950.00. Over 154 days that moves the total from 1971200 to 1994300.
inline constexpr const char* kLegacyTgyesKorrekcio = R"rows(ev,negyed,sorszam,k_floppy,k_ev,k_nev
"2023","2","2","0","2023","4")rows";

// 2022 stays at 1 until quarter 4 brings serial 2; 2023 starts again at 1 and ends at 3, with zart
// 0.
inline constexpr const char* kLegacyTgyesNaplo = R"rows(ev,negyed,sorszam,zart
"2022",1,1,1
"2022",2,1,1
"2022",3,1,1
"2022",4,2,1
"2023",1,1,1
"2023",2,2,1
"2023",3,2,1
"2023",4,3,0)rows";

inline constexpr const char* kLegacyGyedTetelek =
    R"rows(ev,negyed,sorszam,statusz,taj,nev,nem,szul_dat,bizt_jogv_tip,jogvisz,gytaj,gyeszul,vissza,gyedfk,gyedfv,gyes,napalap,jovtip,osszeg,visszaossz,teljossz,floppy,napalap2,napalap3,EXTRA,IKER,MUNKAVK
"2022","1",1,"1","160944273","Balogh Judit","2","1990-08-09","1","1","304311985","2020-02-20","2","2021-10-01","2022-02-19","2"," 12000.00","1",0,0,1123080,"1","     0.00","     0.00","1","2",
"2022","4",2,"2","182377910","Szénási Ildikó","2","1989-04-25","1","1","309188656","2021-11-03","2","2022-04-20",,"2"," 13500.00","1",0,0,2342667,"1","     0.00","     0.00","1","2",
"2023","1",1,"1","130155843","Takács Gergő","1","1984-12-01","3","2","305750228","2021-03-14","2","2022-09-01","2023-03-13","1"," 15000.00","2",0,0,1875300,"1","     0.00","     0.00","1","2",
"2023","3",2,"1","155012361","Deák Csilla","2","1992-06-17","1","1","310166498","2022-10-30","2","2023-04-16","2023-08-31","2","  9200.00","1",0,0,888720,"1","     0.00","     0.00","1","1","2023-06-01"
"2023","4",3,"2","177633098","Ősz Zsuzsanna","2","1995-10-05","1","1","313394719","2023-01-22","2","2023-07-09",,"2","  4253.33","6",0,0,524010,"0","     0.00","     0.00","3","2",)rows";

// Identical to kStat6bGyedKorrekcio: a header and no rows.
inline constexpr const char* kLegacyGyedKorrekcio =
    R"rows(ev,negyed,sorszam,k_floppy,k_ev,k_nev)rows";

// The second record of 2022 comes in quarter 4, so the year reads 1, 1, 1, 2; 2023 reads 1, 1, 2,
// 3.
inline constexpr const char* kLegacyGyedNaplo = R"rows(ev,negyed,sorszam,zart
"2022",1,1,1
"2022",2,1,1
"2022",3,1,1
"2022",4,2,1
"2023",1,1,1
"2023",2,1,1
"2023",3,2,1
"2023",4,3,0)rows";

// The description precedes the code here, the reverse of the two tables that follow. The 4121 row
// contains a closing parenthesis directly followed by a quote, which would end a raw string
// without a delimiter; the word rows in the delimiter prevents that.
inline constexpr const char* kLegacyFeor = R"rows(FEORMEGN,FEOR
"Ipari és építőipari tevékenységet folytató egység vezetője","1321"
"Általános irodai adminisztrátor","4111"
"Könyvelő (analitikus)","4121"
"Bolti eladó","5113"
"Vagyonőr, biztonsági őr","5254"
"Bútorasztalos","7223"
"Hegesztő, lángvágó","7325"
"Fűrészárugyártó gép kezelője","8131"
"Tehergépkocsi-vezető","8417"
"Targoncavezető, rakodógép-kezelő","8425")rows";

// Codes are text, so 0220 keeps its leading zero. The five rows also appear in kTorzsekTeaor2007
// with the same descriptions.
inline constexpr const char* kLegacyTeaor2007 = R"rows(kod,megnev
"0220","Fakitermelés"
"1610","Fűrészárugyártás"
"3109","Egyéb bútor gyártása"
"4941","Közúti áruszállítás"
"8411","Általános közigazgatás")rows";

// These four rows are also found unchanged in kTorzsekTarsul2007.
inline constexpr const char* kLegacyTarsul2007 = R"rows(kod,megnev
"113","Korlátolt felelősségű társaság"
"114","Részvénytársaság"
"231","Egyéni vállalkozó"
"321","Helyi önkormányzat")rows";

// Twenty rows, among them the ten of kLegacyFeor with the same descriptions. The feor_kod values
// used in the tetelek constants all occur here.
inline constexpr const char* kTorzsekFeor = R"rows(FEORMEGN,FEOR
"Ipari és építőipari tevékenységet folytató egység vezetője","1321"
"Gépészmérnök","2141"
"Ápoló","3311"
"Általános irodai adminisztrátor","4111"
"Könyvelő (analitikus)","4121"
"Kereskedő","5111"
"Bolti eladó","5113"
"Pincér","5123"
"Szakács","5221"
"Vagyonőr, biztonsági őr","5254"
"Erdőművelő, fakitermelő","6220"
"Bútorasztalos","7223"
"Hegesztő, lángvágó","7325"
"Gépjármű- és motorkarbantartó, -javító","7331"
"Fűrészárugyártó gép kezelője","8131"
"Tehergépkocsi-vezető","8417"
"Targoncavezető, rakodógép-kezelő","8425"
"Irodai, szállodai takarító","9112"
"Raktári rakodó","9223"
"Egyszerű ipari foglalkozású","9310")rows";

// Commas inside quotes do not separate cells: the 0111 row has two of them in its description and
// still counts as two cells.
inline constexpr const char* kTorzsekTeaor2007 = R"rows(kod,megnev
"0111","Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése"
"0220","Fakitermelés"
"1011","Húsfeldolgozás, -tartósítás"
"1071","Kenyér; friss pékáru gyártása"
"1610","Fűrészárugyártás"
"2511","Fémszerkezet gyártása"
"2562","Fémmegmunkálás"
"3109","Egyéb bútor gyártása"
"3600","Víztermelés, -kezelés, -ellátás"
"4120","Lakó- és nem lakó épület építése"
"4520","Gépjárműjavítás, -karbantartás"
"4711","Élelmiszer jellegű bolti vegyes kiskereskedelem"
"4941","Közúti áruszállítás"
"5510","Szállodai szolgáltatás"
"5610","Éttermi, mozgó vendéglátás"
"6201","Számítógépes programozás"
"6920","Számviteli, könyvvizsgálói, adószakértői tevékenység"
"8411","Általános közigazgatás"
"8610","Fekvőbeteg-ellátás"
"8810","Idősek, fogyatékosok szociális ellátása bentlakás nélkül")rows";

// Ten rows in code order, as in the two lists above.
inline constexpr const char* kTorzsekTarsul2007 = R"rows(kod,megnev
"113","Korlátolt felelősségű társaság"
"114","Részvénytársaság"
"116","Közkereseti társaság"
"117","Betéti társaság"
"121","Szövetkezet"
"231","Egyéni vállalkozó"
"312","Központi költségvetési szerv"
"321","Helyi önkormányzat"
"322","Helyi önkormányzati költségvetési szerv"
"529","Egyéb egyesület")rows";

// Its one row equals the record of 2023, quarter 1, serial 1 in kLegacyTetelek. In kExpectedTables
// this table is what torzsek-bad.mdb has beyond torzsek.mdb; the three code tables are shared.
inline constexpr const char* kTorzsekBadTetelek =
    R"rows(ev,negyed,sorszam,taj,nev,nem,szul_dat,bizt_jogv_tip,feor_kod,ker_kat,ker_kezd,ker_veg,betegszab,hatvan,hetven,korhazi,baleseti,szamf_ossz,akt_passz,tap_jel,gy_taj,gy_szul_dat,egyeb_jogv,tap_alap,ell_tip,tp_osszeg,floppy,passz_nap
"2023","1",1,"166384020","FŰZI ŐRS","1","1985-01-01","1",,"3","2023-01-02","2023-02-03",15,0,18,0,0,156000,"1","4",,,"2"," 26500.00","3",278400,"1",0)rows";

// Each pair of file and table occurs once. Entries with the same constant are bound together:
// changing kStat6bTetelek, for instance, changes what is expected of both stat6b files, so a
// difference between them needs a constant of its own. havi is absent because its rows are in the
// two arrays below, in another form.
inline constexpr ExpectedTable kExpectedTables[] = {
    {"stat6b.mdb", "verzio", kStat6bVerzio},
    {"stat6b.mdb", "korrekcio", kStat6bKorrekcio},
    {"stat6b-noversion.mdb", "korrekcio", kStat6bKorrekcio},
    {"stat6b.mdb", "tgyes_korrekcio", kStat6bTgyesKorrekcio},
    {"stat6b-noversion.mdb", "tgyes_korrekcio", kStat6bTgyesKorrekcio},
    {"stat6b.mdb", "gyed_korrekcio", kStat6bGyedKorrekcio},
    {"stat6b-noversion.mdb", "gyed_korrekcio", kStat6bGyedKorrekcio},
    {"stat6b.mdb", "tetelek", kStat6bTetelek},
    {"stat6b-noversion.mdb", "tetelek", kStat6bTetelek},
    {"stat6b.mdb", "tgyes_tetelek", kStat6bTgyesTetelek},
    {"stat6b-noversion.mdb", "tgyes_tetelek", kStat6bTgyesTetelek},
    {"stat6b.mdb", "gyed_tetelek", kStat6bGyedTetelek},
    {"stat6b-noversion.mdb", "gyed_tetelek", kStat6bGyedTetelek},
    {"stat6b.mdb", "naplo", kStat6bNaplo},
    {"stat6b-noversion.mdb", "naplo", kStat6bNaplo},
    {"stat6b.mdb", "tgyes_naplo", kStat6bTgyesNaplo},
    {"stat6b-noversion.mdb", "tgyes_naplo", kStat6bTgyesNaplo},
    {"stat6b.mdb", "gyed_naplo", kStat6bGyedNaplo},
    {"stat6b-noversion.mdb", "gyed_naplo", kStat6bGyedNaplo},
    {"stat7-legacy.mdb", "torzs", kLegacyTorzs},
    {"stat7-legacy.mdb", "tetelek", kLegacyTetelek},
    {"stat7-legacy.mdb", "korrekcio", kLegacyKorrekcio},
    {"stat7-legacy.mdb", "naplo", kLegacyNaplo},
    {"stat7-legacy.mdb", "tgyes_tetelek", kLegacyTgyesTetelek},
    {"stat7-legacy.mdb", "tgyes_korrekcio", kLegacyTgyesKorrekcio},
    {"stat7-legacy.mdb", "tgyes_naplo", kLegacyTgyesNaplo},
    {"stat7-legacy.mdb", "gyed_tetelek", kLegacyGyedTetelek},
    {"stat7-legacy.mdb", "gyed_korrekcio", kLegacyGyedKorrekcio},
    {"stat7-legacy.mdb", "gyed_naplo", kLegacyGyedNaplo},
    {"stat7-legacy.mdb", "FEOR", kLegacyFeor},
    {"stat7-legacy.mdb", "teaor_2007", kLegacyTeaor2007},
    {"stat7-legacy.mdb", "tarsul_2007", kLegacyTarsul2007},
    {"torzsek.mdb", "FEOR", kTorzsekFeor},
    {"torzsek-bad.mdb", "FEOR", kTorzsekFeor},
    {"torzsek.mdb", "teaor_2007", kTorzsekTeaor2007},
    {"torzsek-bad.mdb", "teaor_2007", kTorzsekTeaor2007},
    {"torzsek.mdb", "tarsul_2007", kTorzsekTarsul2007},
    {"torzsek-bad.mdb", "tarsul_2007", kTorzsekTarsul2007},
    {"torzsek-bad.mdb", "tetelek", kTorzsekBadTetelek},
};

// The totals are sums, so a changed counter has to be carried through. For 200801 and "1",
// OSSZ_NAP is GYAP + BTP + EGYEB + PASSZ: 46 + 31 + 227 + 20 = 324, and OSSZ_FT adds up likewise
// to 1467000. EGYEB_NAP is itself NAP60K + NAP60 + NAP70: 14 + 40 + 173 = 227. The "3" rows list
// EGYEB without that breakdown, so those three are "0" there. KIEG is not part of the total: in
// row "2", OSSZ_NAP is 21, equal to EGYEB_NAP, beside KIEG_NAP=5.
inline constexpr ExpectedHaviRow kStat6bHavi[] = {
    {"200801", "1",
     "STAT_155=412, STAT_75=18, STAT_04=3, STAT_07=5, NYUGD_155=2, NYUGD_HO=7, GYAP_NAP=46, "
     "GYAP_KE=5, GYAP_AE=2, GYAP_FT=184200, GYAP_1NAP=12, GYAP_1KE=2, GYAP_1FT=47800, BTP_NAP=31, "
     "BTP_KE=1, BTP_AE=1, BTP_FT=154000, BTP_UNAP=31, BTP_UKE=1, BTP_UAE=1, BTP_UFT=154000, "
     "UBTP_NAP=10, UBTP_KE=1, UBTP_FT=52000, EGYEB_NAP=227, EGYEB_KE=13, EGYEB_AE=5, "
     "EGYEB_FT=1049800, NAP60K=14, KE60K=1, FT60K=58800, NAP60=40, KE60=3, AE60=1, FT60=160400, "
     "NAP70=173, KE70=9, AE70=4, FT70=830600, NAPKOZ=12, KEKOZ=1, FTKOZ=50400, NAPE=9, KEE=1, "
     "FTE=37800, PASSZ_NAP=20, PASSZ_AE=1, PASSZ_FT=79000, PASSZ_ANAP=20, PASSZ_AAE=1, "
     "PASSZ_AFT=79000, PBTP_NAP=20, PBTP_AE=1, PBTP_FT=79000, OSSZ_NAP=324, OSSZ_KE=19, OSSZ_AE=9, "
     "OSSZ_IG=24, OSSZ_FT=1467000, BSZ_NAP=96, BSZ_MNAP=70, BSZ_TPFN=14, BSZ_TPF=6, BSZ_FT=612500, "
     "TGY_OSSZN=58, TGY_TOSSZ=2, TGY_OSSZFT=223300, GYD_NAP=87, GYD_TENY=3, GYD_ATV=1, "
     "GYD_FT=262500"},
    {"200801", "2",
     "STAT_155=9, STAT_07=1, NYUGD_HO=1, EGYEB_NAP=21, EGYEB_KE=1, EGYEB_FT=88200, NAP70=21, "
     "KE70=1, FT70=88200, OSSZ_NAP=21, OSSZ_KE=1, OSSZ_IG=1, OSSZ_FT=88200, KIEG_NAP=5, KIEG_KE=1, "
     "KIEG_IG=1, KIEG_FT=21000"},
    {"200801", "3",
     "STAT_155=37, STAT_75=2, EGYEB_NAP=18, EGYEB_KE=2, EGYEB_FT=61200, OSSZ_NAP=18, OSSZ_KE=2, "
     "OSSZ_IG=2, OSSZ_FT=61200, GYD_NAP=29, GYD_TENY=1, GYD_FT=87500"},
    {"200802", "1",
     "STAT_155=453, STAT_75=18, STAT_04=3, STAT_07=5, NYUGD_155=2, NYUGD_HO=7, GYAP_NAP=51, "
     "GYAP_KE=5, GYAP_AE=2, GYAP_FT=202620, GYAP_1NAP=12, GYAP_1KE=2, GYAP_1FT=47800, BTP_NAP=31, "
     "BTP_KE=1, BTP_AE=1, BTP_FT=154000, BTP_UNAP=31, BTP_UKE=1, BTP_UAE=1, BTP_UFT=154000, "
     "UBTP_NAP=10, UBTP_KE=1, UBTP_FT=52000, EGYEB_NAP=244, EGYEB_KE=13, EGYEB_AE=5, "
     "EGYEB_FT=1132860, NAP60K=14, KE60K=1, FT60K=58800, NAP60=40, KE60=3, AE60=1, FT60=160400, "
     "NAP70=190, KE70=9, AE70=4, FT70=913660, NAPKOZ=12, KEKOZ=1, FTKOZ=50400, NAPE=9, KEE=1, "
     "FTE=37800, PASSZ_NAP=20, PASSZ_AE=1, PASSZ_FT=79000, PASSZ_ANAP=20, PASSZ_AAE=1, "
     "PASSZ_AFT=79000, PBTP_NAP=20, PBTP_AE=1, PBTP_FT=79000, OSSZ_NAP=346, OSSZ_KE=19, OSSZ_AE=9, "
     "OSSZ_IG=24, OSSZ_FT=1568480, BSZ_NAP=106, BSZ_MNAP=77, BSZ_TPFN=14, BSZ_TPF=6, "
     "BSZ_FT=673750, TGY_OSSZN=58, TGY_TOSSZ=2, TGY_OSSZFT=223300, GYD_NAP=87, GYD_TENY=3, "
     "GYD_ATV=1, GYD_FT=262500"},
    {"200802", "2",
     "STAT_155=9, STAT_07=1, NYUGD_HO=1, EGYEB_NAP=23, EGYEB_KE=1, EGYEB_FT=97020, NAP70=23, "
     "KE70=1, FT70=97020, OSSZ_NAP=23, OSSZ_KE=1, OSSZ_IG=1, OSSZ_FT=97020, KIEG_NAP=5, KIEG_KE=1, "
     "KIEG_IG=1, KIEG_FT=21000"},
    {"200802", "3",
     "STAT_155=37, STAT_75=2, EGYEB_NAP=20, EGYEB_KE=2, EGYEB_FT=67320, OSSZ_NAP=20, OSSZ_KE=2, "
     "OSSZ_IG=2, OSSZ_FT=67320, GYD_NAP=29, GYD_TENY=1, GYD_FT=87500"},
};

// The same sums hold here: for 202310 and "1", 52 + 71 + 271 + 25 = 419 days, and for 202311, 47 +
// 71 + 247 + 25 = 390. BTP also divides into its F and U parts, 30 + 41 = 71 days and 552000 +
// 510300 = 1062300. Counters such as KGYAP, VTTP and OFD are listed here but not in kStat6bHavi,
// and they do not enter OSSZ_NAP.
inline constexpr ExpectedHaviRow kLegacyHavi[] = {
    {"202310", "1",
     "STAT_155=386, STAT_75=379, GYAP_NAP=52, GYAP_KE=6, GYAP_AE=1, GYAP_FT=401400, GYAP_1NAP=8, "
     "GYAP_1KE=1, GYAP_1FT=61800, BTP_NAP=71, BTP_KE=1, BTP_AE=2, BTP_FT=1062300, BTP_FNAP=30, "
     "BTP_FAE=1, BTP_FFT=552000, BTP_UNAP=41, BTP_UKE=1, BTP_UAE=1, BTP_UFT=510300, UBTP_NAP=10, "
     "UBTP_AE=1, UBTP_FT=107550, EGYEB_NAP=271, EGYEB_KE=11, EGYEB_AE=6, EGYEB_FT=1822420, "
     "NAP60K=12, KE60K=1, FT60K=46400, NAP60=19, KE60=1, FT60=73720, NAP70=240, KE70=9, AE70=6, "
     "FT70=1702300, NAPKOZ=19, KEKOZ=1, FTKOZ=73720, PASSZ_NAP=25, PASSZ_AE=1, PASSZ_FT=460000, "
     "PASSZ_ANAP=25, PASSZ_AAE=1, PASSZ_AFT=460000, OSSZ_NAP=419, OSSZ_KE=18, OSSZ_AE=10, "
     "OSSZ_IG=21, OSSZ_FT=3746120, BSZ_NAP=84, BSZ_MNAP=60, BSZ_TPFN=11, BSZ_TPF=3, "
     "BSZ_FT=1245000, TGY_OSSZN=61, TGY_TOSSZ=2, TGY_OSSZFT=746900, GYD_NAP=123, GYD_TENY=4, "
     "GYD_FERFI=1, GYD_FT=1186600, KGYAP_NAP=5, KGYAP_KE=1, KGYAP_FT=38600, VTTP_NAP=31, "
     "VTTP_AE=1, VTTP_FT=183520, GYD_KNAP=31, GYD_KTENY=1, GYD_KFT=285200, OFD_OSSZN=30, "
     "OFD_TENY=1, OFD_FT=324800"},
    {"202310", "2",
     "STAT_155=11, STAT_75=11, EGYEB_NAP=20, EGYEB_KE=1, EGYEB_FT=186000, NAP70=20, KE70=1, "
     "FT70=186000, OSSZ_NAP=20, OSSZ_KE=1, OSSZ_IG=1, OSSZ_FT=186000, KIEG_NAP=7, KIEG_KE=1, "
     "KIEG_IG=1, KIEG_FT=58100"},
    {"202310", "3",
     "STAT_155=42, STAT_75=42, EGYEB_NAP=26, EGYEB_KE=2, EGYEB_AE=1, EGYEB_FT=251800, OSSZ_NAP=26, "
     "OSSZ_KE=2, OSSZ_AE=1, OSSZ_IG=3, OSSZ_FT=251800, GYD_NAP=31, GYD_TENY=1, GYD_FT=324800, "
     "GYD_NNAP=31, GYD_NTENY=1, GYD_NFT=280000"},
    {"202311", "1",
     "STAT_155=347, STAT_75=341, GYAP_NAP=47, GYAP_KE=6, GYAP_AE=1, GYAP_FT=361260, GYAP_1NAP=8, "
     "GYAP_1KE=1, GYAP_1FT=61800, BTP_NAP=71, BTP_KE=1, BTP_AE=2, BTP_FT=1062300, BTP_FNAP=30, "
     "BTP_FAE=1, BTP_FFT=552000, BTP_UNAP=41, BTP_UKE=1, BTP_UAE=1, BTP_UFT=510300, UBTP_NAP=10, "
     "UBTP_AE=1, UBTP_FT=107550, EGYEB_NAP=247, EGYEB_KE=11, EGYEB_AE=6, EGYEB_FT=1652190, "
     "NAP60K=12, KE60K=1, FT60K=46400, NAP60=19, KE60=1, FT60=73720, NAP70=216, KE70=9, AE70=6, "
     "FT70=1532070, NAPKOZ=19, KEKOZ=1, FTKOZ=73720, PASSZ_NAP=25, PASSZ_AE=1, PASSZ_FT=460000, "
     "PASSZ_ANAP=25, PASSZ_AAE=1, PASSZ_AFT=460000, OSSZ_NAP=390, OSSZ_KE=18, OSSZ_AE=10, "
     "OSSZ_IG=21, OSSZ_FT=3535750, BSZ_NAP=76, BSZ_MNAP=54, BSZ_TPFN=11, BSZ_TPF=3, "
     "BSZ_FT=1120500, TGY_OSSZN=61, TGY_TOSSZ=2, TGY_OSSZFT=746900, GYD_NAP=123, GYD_TENY=4, "
     "GYD_FERFI=1, GYD_FT=1186600, KGYAP_NAP=5, KGYAP_KE=1, KGYAP_FT=38600, VTTP_NAP=31, "
     "VTTP_AE=1, VTTP_FT=183520, GYD_KNAP=31, GYD_KTENY=1, GYD_KFT=285200, OFD_OSSZN=30, "
     "OFD_TENY=1, OFD_FT=324800"},
    {"202311", "2",
     "STAT_155=11, STAT_75=11, EGYEB_NAP=18, EGYEB_KE=1, EGYEB_FT=167400, NAP70=18, KE70=1, "
     "FT70=167400, OSSZ_NAP=18, OSSZ_KE=1, OSSZ_IG=1, OSSZ_FT=167400, KIEG_NAP=7, KIEG_KE=1, "
     "KIEG_IG=1, KIEG_FT=58100"},
    {"202311", "3",
     "STAT_155=42, STAT_75=42, EGYEB_NAP=23, EGYEB_KE=2, EGYEB_AE=1, EGYEB_FT=226620, OSSZ_NAP=23, "
     "OSSZ_KE=2, OSSZ_AE=1, OSSZ_IG=3, OSSZ_FT=226620, GYD_NAP=31, GYD_TENY=1, GYD_FT=324800, "
     "GYD_NNAP=31, GYD_NTENY=1, GYD_NFT=280000"},
};

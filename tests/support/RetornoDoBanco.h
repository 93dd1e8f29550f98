#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The return a bank sends for a remittance it received: built from the
// remittance file's own records by the bank's published layout, field by
// field, with nothing of the program's writers or readers. Each event is
// what the bank did with one title of the remittance; the fields the bank
// echoes (the firm's control field, the document number, the nosso número,
// the due date and face value) are copied from the title's record, the
// others are the event's. Columns are 1-based, as the manuals give them.
namespace testsupport::retorno {

// What happened to one title at the bank.
struct Evento {
    int detalhe = 0;      // the title's detail record, 0 for the first of the remittance
    QString ocorrencia;   // the bank's occurrence code
    QString pago = QStringLiteral("0");    // amount paid, "153.00"
    QString juros = QStringLiteral("0");   // interest and fine paid
    QString tarifa = QStringLiteral("0");  // the bank's collection fee
    QDate data;           // the occurrence (payment) date
    QDate credito;        // the credit date; none: blanks
    QString motivos;      // the reasons of the occurrence
};

namespace detalhe {

inline QString campo(const QString& registro, int inicio, int largura) { return registro.mid(inicio - 1, largura); }

inline void poe(QString& registro, int inicio, const QString& valor) { registro.replace(inicio - 1, valor.size(), valor); }

inline QString zeros(qint64 n, int largura) { return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')); }

// "153.00" (or "153") as cents in `largura` digits.
inline QString centavos(const QString& valor, int largura = 13)
{
    const qsizetype ponto = valor.indexOf(QLatin1Char('.'));
    const QString reais = ponto < 0 ? valor : valor.left(ponto);
    const QString cents = ponto < 0 ? QStringLiteral("00") : (valor.mid(ponto + 1) + QStringLiteral("00")).left(2);
    return zeros(reais.toLongLong() * 100 + cents.toLongLong(), largura);
}

inline QString ddmmaa(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000"); }

inline QString texto(const QString& s, int largura) { return s.leftJustified(largura, QLatin1Char(' '), true); }

// The remittance's detail records of type `tipo` (their first column).
inline QStringList detalhes(const QStringList& remessa, QChar tipo = QLatin1Char('1'))
{
    QStringList d;
    for (const QString& r : remessa)
        if (r.startsWith(tipo))
            d << r;
    return d;
}

}  // namespace detalhe

// Bradesco, CNAB 400 "Cobrança" return (Manual de Procedimentos Nº
// 4008.524.0121, version 08, 11/09/2013). The remittance's detail: 021-037
// the beneficiary (zero, wallet, agency, account), 038-062 "Nº Controle do
// Participante", 071-082 the nosso número with its digit, 111-120 "Nº do
// Documento", 121-126 due date, 127-139 face value; its header 027-046 the
// company's code. The return's header: "02RETORNO01COBRANCA", 027-046 the
// company's code, 047-076 its name, 077-079 "237", 080-094 "BRADESCO",
// 095-100 the date written; the detail: 001 "1", 021-037 the beneficiary,
// 038-062 the participant's control, 071-082 nosso número, 109-110
// occurrence, 111-116 occurrence date, 117-126 document number, 147-152
// due date, 153-165 face value, 166-168 the paying bank, 176-188 the
// collection fee, 228-240 rebate, 241-253 discount, 254-266 amount paid,
// 267-279 interest and fine, 296-301 credit date, 319-328 the occurrence's
// reasons, 395-400 the sequence; the trailer "9201237".
// Uniprime (099) and BMP Money Plus (274) return their collection in the
// same layout, under their own code and name.
inline QStringList leiauteBradesco400(const QString& banco, const QString& nome, const QStringList& remessa,
                                      const std::vector<Evento>& eventos, const QDate& gravacao)
{
    using namespace detalhe;
    const QStringList titulos = detalhes(remessa);
    const QString& cabecalhoRemessa = remessa.first();
    QStringList r;
    QString h(400, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("02RETORNO01") + texto(QStringLiteral("COBRANCA"), 15));
    poe(h, 27, campo(cabecalhoRemessa, 27, 20));
    poe(h, 47, campo(cabecalhoRemessa, 47, 30));
    poe(h, 77, banco + texto(nome, 15) + ddmmaa(gravacao));
    poe(h, 395, zeros(1, 6));
    r << h;
    for (const Evento& e : eventos) {
        const QString& t = titulos.at(e.detalhe);
        QString d(400, QLatin1Char(' '));
        poe(d, 1, QStringLiteral("102") + zeros(0, 14) + QStringLiteral("000"));
        poe(d, 21, campo(t, 21, 17));
        poe(d, 38, campo(t, 38, 25));
        poe(d, 63, zeros(0, 8));
        poe(d, 71, campo(t, 71, 12));
        poe(d, 83, zeros(0, 22));
        poe(d, 108, QStringLiteral("9"));
        poe(d, 109, e.ocorrencia + ddmmaa(e.data));
        poe(d, 117, campo(t, 111, 10));
        poe(d, 127, zeros(0, 20));
        poe(d, 147, campo(t, 121, 6) + campo(t, 127, 13));
        poe(d, 166, e.pago == QLatin1String("0") ? zeros(0, 8) : banco + QStringLiteral("01234"));
        poe(d, 174, QStringLiteral("  "));
        poe(d, 176, centavos(e.tarifa) + zeros(0, 13 * 3));
        poe(d, 228, zeros(0, 26));
        poe(d, 254, centavos(e.pago) + centavos(e.juros) + zeros(0, 13));
        poe(d, 296, e.credito.isValid() ? ddmmaa(e.credito) : QStringLiteral("      "));
        poe(d, 319, texto(e.motivos, 10));
        poe(d, 395, zeros(r.size() + 1, 6));
        r << d;
    }
    QString fim(400, QLatin1Char(' '));
    poe(fim, 1, QStringLiteral("9201") + banco);
    poe(fim, 395, zeros(r.size() + 1, 6));
    r << fim;
    return r;
}

inline QStringList bradesco400(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    return leiauteBradesco400(QStringLiteral("237"), QStringLiteral("BRADESCO"), remessa, eventos, gravacao);
}

inline QStringList uniprime400(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    return leiauteBradesco400(QStringLiteral("099"), QStringLiteral("UNIPRIME"), remessa, eventos, gravacao);
}

// BMP Money Plus (274) likewise; its header names the account at 027-046,
// as the remittance's header does.
inline QStringList bmp400(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    return leiauteBradesco400(QStringLiteral("274"), QStringLiteral("BMP MONEY PLUS"), remessa, eventos, gravacao);
}

// Itaú, CNAB 400 "Cobrança" return (layout "Cobrança CNAB 400 bytes" of
// the bank, its file layout_cobranca_400bytes_cnab_itau). The remittance's
// header: 027-030 agency, 033-037 account, 038 its DAC; its detail: 038-062
// "Uso da Empresa", 063-070 nosso número, 084-086 wallet, 111-120 "Nº do
// Documento", 121-126 due date, 127-139 face value. The return's header:
// "02RETORNO01COBRANCA", 027-030 agency, 031-032 zeros, 033-037 account,
// 038 DAC, 047-076 the company's name, 077-079 "341", 080-094 "BANCO ITAU
// SA", 095-100 the date written; the detail: 001 "1", 018-021 agency,
// 024-028 account, 029 DAC, 038-062 "uso da empresa", 063-070 nosso número,
// 083-085 wallet, 086-093 nosso número, 094 its DAC, 108 the wallet's
// code, 109-110 occurrence, 111-116 occurrence date, 117-126 document,
// 127-134 nosso número, 147-152 due date, 153-165 face value, 166-168 the
// paying bank, 176-188 the collection fee, 228-240 rebate, 241-253
// discount, 254-266 "valor principal" (what is credited on the account),
// 267-279 interest and fine, 296-301 credit date, 325-354 the payer's
// name, 378-385 the error codes, 395-400 the sequence.
inline QStringList itau400(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    using namespace detalhe;
    const QStringList titulos = detalhes(remessa);
    const QString& cr = remessa.first();
    QStringList r;
    QString h(400, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("02RETORNO01") + texto(QStringLiteral("COBRANCA"), 15));
    poe(h, 27, campo(cr, 27, 4) + QStringLiteral("00") + campo(cr, 33, 5) + campo(cr, 38, 1));
    poe(h, 47, campo(cr, 47, 30));
    poe(h, 77, QStringLiteral("341") + texto(QStringLiteral("BANCO ITAU SA"), 15) + ddmmaa(gravacao));
    poe(h, 395, zeros(1, 6));
    r << h;
    for (const Evento& e : eventos) {
        const QString& t = titulos.at(e.detalhe);
        QString d(400, QLatin1Char(' '));
        poe(d, 1, QStringLiteral("102") + zeros(11222333000181LL, 14));
        poe(d, 18, campo(cr, 27, 4) + QStringLiteral("00") + campo(cr, 33, 5) + campo(cr, 38, 1));
        poe(d, 38, campo(t, 38, 25));
        poe(d, 63, campo(t, 63, 8));
        poe(d, 83, campo(t, 84, 3) + campo(t, 63, 8) + QStringLiteral("0"));
        poe(d, 108, QStringLiteral("I") + e.ocorrencia + ddmmaa(e.data));
        poe(d, 117, campo(t, 111, 10) + campo(t, 63, 8));
        poe(d, 147, campo(t, 121, 6) + campo(t, 127, 13));
        poe(d, 166, e.pago == QLatin1String("0") ? zeros(0, 8) : QStringLiteral("34101234"));
        poe(d, 174, QStringLiteral("01"));
        poe(d, 176, centavos(e.tarifa));
        poe(d, 215, zeros(0, 13 * 3));
        // What the bank credits: the amount paid less its fee.
        const qint64 credito = e.pago == QLatin1String("0") ? 0 : centavos(e.pago).toLongLong() - centavos(e.tarifa).toLongLong();
        poe(d, 254, zeros(credito, 13) + centavos(e.juros) + zeros(0, 13));
        poe(d, 296, e.credito.isValid() ? ddmmaa(e.credito) : QStringLiteral("000000"));
        poe(d, 311, zeros(0, 13));
        poe(d, 325, texto(QStringLiteral("INDUSTRIA CLIENTE SA"), 30));
        poe(d, 378, texto(e.motivos, 8));
        poe(d, 395, zeros(r.size() + 1, 6));
        r << d;
    }
    QString fim(400, QLatin1Char(' '));
    poe(fim, 1, QStringLiteral("9201341"));
    poe(fim, 395, zeros(r.size() + 1, 6));
    r << fim;
    return r;
}

// Banco do Brasil, CNAB 400 return of agreements of seven digits (layout
// CBR643, "Doc2628CBR643Pos7" of the bank). The remittance (CBR641): header
// 027-030 agency, 031 its digit, 032-039 account, 040 its digit, 130-136
// the leading agreement; detail type 7: 039-063 "Número de Controle do
// Participante", 064-080 nosso número, 111-120 "Seu Número", 121-126 due
// date, 127-139 face value. The return's header: "02RETORNO01COBRANCA",
// 027-030 agency, 031 digit, 032-039 account, 040 digit, 047-076 name,
// 077-094 "001BANCO DO BRASIL", 095-100 the date written, 150-156 the
// leading agreement; detail type 7: 018-021 agency, 022 digit, 023-030
// account, 031 digit, 032-038 agreement, 039-063 the participant's
// control, 064-080 nosso número, 087-088 the reasons ("natureza do
// recebimento"), 107-108 wallet, 109-110 occurrence ("comando"), 111-116
// its date, 117-126 document, 147-152 due date, 153-165 face value,
// 166-168 paying bank, 176-181 credit date, 182-188 the fee, 228-240
// rebate, 241-253 discount, 254-266 amount received, 267-279 interest,
// 306-318 the amount credited, 395-400 the sequence.
inline QStringList bancoBrasil400Tipo7(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    using namespace detalhe;
    const QStringList titulos = detalhes(remessa, QLatin1Char('7'));
    const QString& cr = remessa.first();
    QStringList r;
    QString h(400, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("02RETORNO01") + texto(QStringLiteral("COBRANCA"), 15));
    poe(h, 27, campo(cr, 27, 14) + zeros(0, 6) + campo(cr, 47, 30));
    poe(h, 77, QStringLiteral("001") + texto(QStringLiteral("BANCO DO BRASIL"), 15) + ddmmaa(gravacao));
    poe(h, 101, zeros(1, 7));
    poe(h, 150, campo(cr, 130, 7));
    poe(h, 395, zeros(1, 6));
    r << h;
    for (const Evento& e : eventos) {
        const QString& t = titulos.at(e.detalhe);
        QString d(400, QLatin1Char(' '));
        poe(d, 1, QStringLiteral("7") + zeros(0, 16));
        poe(d, 18, campo(cr, 27, 4) + campo(cr, 31, 1) + campo(cr, 32, 8) + campo(cr, 40, 1) + campo(t, 32, 7));
        poe(d, 39, campo(t, 39, 25) + campo(t, 64, 17));
        poe(d, 81, QStringLiteral("11") + zeros(0, 4) + texto(e.motivos.isEmpty() ? QStringLiteral("00") : e.motivos, 2));
        poe(d, 89, QStringLiteral("   ") + campo(t, 92, 3) + zeros(0, 11));
        poe(d, 107, campo(t, 107, 2) + e.ocorrencia + ddmmaa(e.data));
        poe(d, 117, campo(t, 111, 10) + QString(20, QLatin1Char(' ')));
        poe(d, 147, campo(t, 121, 6) + campo(t, 127, 13));
        poe(d, 166, e.pago == QLatin1String("0") ? zeros(0, 8) : QStringLiteral("00112345"));
        poe(d, 174, QStringLiteral("01") + (e.credito.isValid() ? ddmmaa(e.credito) : zeros(0, 6)) + centavos(e.tarifa, 7));
        poe(d, 189, zeros(0, 13 * 3));
        poe(d, 228, zeros(0, 26));
        poe(d, 254, centavos(e.pago) + centavos(e.juros) + zeros(0, 26));
        const qint64 credito = e.pago == QLatin1String("0") ? 0 : centavos(e.pago).toLongLong() - centavos(e.tarifa).toLongLong();
        poe(d, 306, zeros(credito, 13) + QStringLiteral("C"));
        poe(d, 395, zeros(r.size() + 1, 6));
        r << d;
    }
    QString fim(400, QLatin1Char(' '));
    poe(fim, 1, QStringLiteral("9201001"));
    poe(fim, 395, zeros(r.size() + 1, 6));
    r << fim;
    return r;
}

// Caixa, CNAB 240 SIGCB return (layout 040 of the bank's "Leiaute de
// Arquivo Eletrônico Padrão CNAB 240 - Cobrança Bancária Caixa - SIGCB",
// the positions as its public return sample,
// tests/fixtures/banking/amostras/caixa240.ret, holds them). The
// remittance's file header: 018-032 the beneficiary's registration,
// 059-064 the beneficiary code, 073-102 its name; segment P: 041-042 the
// nosso número's modality, 043-057 its 15 digits, 063-073 "Número do
// Documento", 078-085 due date, 086-100 face value, 196-220 "Identificação
// do Título na Empresa". The return: file header "10400000", 059-064 the
// beneficiary, 143 "2", 144-151 the date, 158-163 its number, 164-166
// "040"; batch header "10400011T01", 192-199 the date written; segment T:
// 016-017 movement, 024-029 beneficiary, 040-041 modality, 042-056 nosso
// número, 059-069 document, 074-081 due date, 082-096 face value, 106-130
// the firm's identification, 199-213 fee, 214-223 reasons; segment U:
// 016-017 movement, 018-032 interest, fine and charges, 033-047 discount,
// 048-062 rebate, 078-092 amount paid, 093-107 net amount credited,
// 138-145 occurrence date, 146-153 credit date; the batch trailer
// "10400015" with its records at 018-023, the file trailer "10499999".
inline QStringList caixa240(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    using namespace detalhe;
    QStringList p;
    for (const QString& r : remessa)
        if (r.size() == 240 && r.mid(7, 1) == QLatin1String("3") && r.mid(13, 1) == QLatin1String("P"))
            p << r;
    const QString& cr = remessa.first();
    const QString data8 = gravacao.toString(QStringLiteral("ddMMyyyy"));
    const auto d8 = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000"); };
    QStringList r;
    QString h(240, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("10400000"));
    poe(h, 18, campo(cr, 18, 15) + zeros(0, 20));
    poe(h, 53, zeros(0, 6) + campo(cr, 59, 6) + zeros(0, 8) + campo(cr, 73, 30) + texto(QStringLiteral("C ECON FEDERAL"), 30));
    poe(h, 143, QStringLiteral("2") + data8 + QStringLiteral("120000") + zeros(1, 6) + QStringLiteral("040"));
    r << h;
    QString lote(240, QLatin1Char(' '));
    poe(lote, 1, QStringLiteral("10400011T0100030 ") + campo(cr, 18, 15) + campo(cr, 59, 6));
    poe(lote, 74, campo(cr, 73, 30));
    poe(lote, 184, zeros(1, 8) + data8 + zeros(0, 8));
    r << lote;
    int n = 0;
    for (const Evento& e : eventos) {
        const QString& t = p.at(e.detalhe);
        QString st(240, QLatin1Char(' '));
        poe(st, 1, QStringLiteral("10400013") + zeros(++n, 5) + QStringLiteral("T ") + e.ocorrencia + zeros(0, 6) + campo(cr, 59, 6) +
                       zeros(0, 7));
        poe(st, 40, campo(t, 41, 2) + campo(t, 43, 15) + QStringLiteral("01"));
        poe(st, 59, campo(t, 63, 11) + zeros(0, 4) + campo(t, 78, 8) + campo(t, 86, 15));
        poe(st, 97, e.pago == QLatin1String("0") ? zeros(0, 9) : QStringLiteral("104010860"));
        poe(st, 106, campo(t, 196, 25) + QStringLiteral("09") + QStringLiteral("0") + zeros(0, 15));
        poe(st, 199, centavos(e.tarifa, 15) + texto(e.motivos, 10));
        r << st;
        QString su(240, QLatin1Char(' '));
        poe(su, 1, QStringLiteral("10400013") + zeros(++n, 5) + QStringLiteral("U ") + e.ocorrencia);
        poe(su, 18, centavos(e.juros, 15) + zeros(0, 15 * 3));
        const qint64 credito = e.pago == QLatin1String("0") ? 0 : centavos(e.pago).toLongLong() - centavos(e.tarifa).toLongLong();
        poe(su, 78, centavos(e.pago, 15) + zeros(credito, 15) + zeros(0, 30));
        poe(su, 138, d8(e.data) + d8(e.credito) + zeros(0, 4) + zeros(0, 8) + zeros(0, 15));
        r << su;
    }
    QString tl(240, QLatin1Char(' '));
    poe(tl, 1, QStringLiteral("10400015"));
    poe(tl, 18, zeros(n + 2, 6));
    r << tl;
    QString ta(240, QLatin1Char(' '));
    poe(ta, 1, QStringLiteral("10499999"));
    poe(ta, 18, zeros(1, 6) + zeros(n + 4, 6));
    r << ta;
    return r;
}

// Santander, CNAB 240 "Cobrança" return (layout H7815 of the bank, version
// 040; the positions as its public return sample,
// tests/fixtures/banking/amostras/santander240.ret, holds them). The
// remittance's file header: 018-032 the beneficiary's registration,
// 073-102 its name; segment P: 018-021 agency, 022 its digit, 023-031
// account, 032 its digit, 045-057 nosso número, 063-077 "Seu Número",
// 078-085 due date, 086-100 face value, 196-220 "Identificação do Título
// na Empresa". The return: file header "03300000", 018-032 registration,
// 033-036 agency, 037 digit, 038-046 account, 047 digit, 073-102 name,
// 143 "2", 144-151 the date, 164-166 "040"; segment T: 016-017 movement,
// 018-032 agency and account as in P, 041-053 nosso número, 055-069 seu
// número, 070-077 due date, 078-092 face value, 101-125 the firm's
// identification, 194-208 fee, 209-218 reasons; segment U: 016-017
// movement, 018-032 interest and fine, 078-092 amount paid, 093-107 net
// credited, 138-145 occurrence date, 146-153 credit date; trailers
// "03300015" and "03399999".
inline QStringList santander240(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    using namespace detalhe;
    QStringList p;
    for (const QString& r : remessa)
        if (r.size() == 240 && r.mid(7, 1) == QLatin1String("3") && r.mid(13, 1) == QLatin1String("P"))
            p << r;
    const QString& cr = remessa.first();
    const QString& p0 = p.first();
    const QString data8 = gravacao.toString(QStringLiteral("ddMMyyyy"));
    const auto d8 = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000"); };
    QStringList r;
    QString h(240, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("03300000"));
    poe(h, 17, campo(cr, 17, 16) + campo(p0, 18, 4) + campo(p0, 22, 1) + campo(p0, 23, 9) + campo(p0, 32, 1));
    poe(h, 73, campo(cr, 73, 30) + texto(QStringLiteral("BANCO SANTANDER (BRASIL) S/A"), 30));
    poe(h, 143, QStringLiteral("2") + data8 + zeros(0, 6) + zeros(1, 6) + QStringLiteral("040"));
    r << h;
    QString lote(240, QLatin1Char(' '));
    poe(lote, 1, QStringLiteral("03300011T01  040 ") + campo(cr, 18, 15));
    poe(lote, 74, campo(cr, 73, 30));
    poe(lote, 184, zeros(1, 8) + data8);
    r << lote;
    int n = 0;
    for (const Evento& e : eventos) {
        const QString& t = p.at(e.detalhe);
        QString st(240, QLatin1Char(' '));
        poe(st, 1, QStringLiteral("03300013") + zeros(++n, 5) + QStringLiteral("T ") + e.ocorrencia + campo(t, 18, 15));
        poe(st, 41, campo(t, 45, 13) + QStringLiteral("1") + campo(t, 63, 15) + campo(t, 78, 8) + campo(t, 86, 15));
        poe(st, 93, e.pago == QLatin1String("0") ? zeros(0, 8) : QStringLiteral("03303530"));
        poe(st, 101, campo(t, 196, 25) + QStringLiteral("00") + QStringLiteral("2") + zeros(0, 15));
        poe(st, 194, centavos(e.tarifa, 15) + texto(e.motivos, 10));
        r << st;
        QString su(240, QLatin1Char(' '));
        poe(su, 1, QStringLiteral("03300013") + zeros(++n, 5) + QStringLiteral("U ") + e.ocorrencia);
        poe(su, 18, centavos(e.juros, 15) + zeros(0, 15 * 3));
        const qint64 credito = e.pago == QLatin1String("0") ? 0 : centavos(e.pago).toLongLong() - centavos(e.tarifa).toLongLong();
        poe(su, 78, centavos(e.pago, 15) + zeros(credito, 15) + zeros(0, 30));
        poe(su, 138, d8(e.data) + d8(e.credito) + zeros(0, 4) + zeros(0, 8) + zeros(0, 15));
        r << su;
    }
    QString tl(240, QLatin1Char(' '));
    poe(tl, 1, QStringLiteral("03300015"));
    poe(tl, 18, zeros(n + 2, 6));
    r << tl;
    QString ta(240, QLatin1Char(' '));
    poe(ta, 1, QStringLiteral("03399999"));
    poe(ta, 18, zeros(1, 6) + zeros(n + 4, 6));
    r << ta;
    return r;
}

// The FEBRABAN CNAB 240 collection return ("Layout Padrão FEBRABAN 240
// posições", version 08 and later), which Unibanco (409) and Sicredi (748,
// "Manual para cedentes do Sicredi Cobrança padrão 240 posições") follow. The
// remittance's file header: 018-032 registration, 033-052 agreement,
// 053-057 agency, 058 its digit, 059-070 account, 071 its digit, 073-102
// name; segment P: 018-037 agency and account, 038-057 nosso número, 058
// wallet, 063-077 "Número do Documento de Cobrança", 078-085 due date,
// 086-100 face value, 196-220 "Identificação do Título na Empresa". The
// return: file header 001-003 the bank, "00000", 018-072 as the
// remittance's, 073-102 name, 143 "2", 144-151 the date; batch header
// "0001" "1" "T"; segment T: 016-017 movement, 018-037 agency and
// account, 038-057 nosso número, 058 wallet, 059-073 document, 074-081
// due date, 082-096 face value, 097-105 the paying bank and agency,
// 106-130 the firm's identification, 199-213 fee, 214-223 reasons; segment
// U: 016-017 movement, 018-032 interest, fine and charges, 033-047
// discount, 048-062 rebate, 078-092 amount paid, 093-107 net credited,
// 138-145 occurrence date, 146-153 credit date; the batch trailer "5" and
// the file trailer "9999" "9".
inline QStringList febraban240(const QString& banco, const QStringList& remessa, const std::vector<Evento>& eventos,
                               const QDate& gravacao)
{
    using namespace detalhe;
    QStringList p;
    for (const QString& r : remessa)
        if (r.size() == 240 && r.mid(7, 1) == QLatin1String("3") && r.mid(13, 1) == QLatin1String("P"))
            p << r;
    const QString& cr = remessa.first();
    const QString data8 = gravacao.toString(QStringLiteral("ddMMyyyy"));
    const auto d8 = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000"); };
    QStringList r;
    QString h(240, QLatin1Char(' '));
    poe(h, 1, banco + QStringLiteral("00000"));
    poe(h, 17, campo(cr, 17, 86));
    poe(h, 143, QStringLiteral("2") + data8 + zeros(0, 6) + zeros(1, 6) + QStringLiteral("080"));
    r << h;
    QString lote(240, QLatin1Char(' '));
    poe(lote, 1, banco + QStringLiteral("00011T01  040 ") + campo(cr, 18, 15));
    poe(lote, 34, campo(cr, 33, 40));
    poe(lote, 184, zeros(1, 8) + data8 + zeros(0, 8));
    r << lote;
    int n = 0;
    for (const Evento& e : eventos) {
        const QString& t = p.at(e.detalhe);
        QString st(240, QLatin1Char(' '));
        poe(st, 1, banco + QStringLiteral("00013") + zeros(++n, 5) + QStringLiteral("T ") + e.ocorrencia + campo(t, 18, 20));
        poe(st, 38, campo(t, 38, 21) + campo(t, 63, 15) + campo(t, 78, 8) + campo(t, 86, 15));
        poe(st, 97, e.pago == QLatin1String("0") ? zeros(0, 9) : banco + QStringLiteral("012340"));
        poe(st, 106, campo(t, 196, 25) + QStringLiteral("09") + QStringLiteral("2") + zeros(0, 15));
        poe(st, 189, zeros(0, 10) + centavos(e.tarifa, 15) + texto(e.motivos, 10));
        r << st;
        QString su(240, QLatin1Char(' '));
        poe(su, 1, banco + QStringLiteral("00013") + zeros(++n, 5) + QStringLiteral("U ") + e.ocorrencia);
        poe(su, 18, centavos(e.juros, 15) + zeros(0, 15 * 3));
        const qint64 credito = e.pago == QLatin1String("0") ? 0 : centavos(e.pago).toLongLong() - centavos(e.tarifa).toLongLong();
        poe(su, 78, centavos(e.pago, 15) + zeros(credito, 15) + zeros(0, 30));
        poe(su, 138, d8(e.data) + d8(e.credito) + zeros(0, 4) + zeros(0, 8) + zeros(0, 15));
        r << su;
    }
    QString tl(240, QLatin1Char(' '));
    poe(tl, 1, banco + QStringLiteral("00015"));
    poe(tl, 18, zeros(n + 2, 6));
    r << tl;
    QString ta(240, QLatin1Char(' '));
    poe(ta, 1, banco + QStringLiteral("99999"));
    poe(ta, 18, zeros(1, 6) + zeros(n + 4, 6));
    r << ta;
    return r;
}

inline QStringList sicredi240(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    return febraban240(QStringLiteral("748"), remessa, eventos, gravacao);
}

inline QStringList unibanco240(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    return febraban240(QStringLiteral("409"), remessa, eventos, gravacao);
}

// Caixa, CNAB 400 SIGCB return (the bank's "Leiaute de Arquivo Eletrônico
// Padrão CNAB 400 - Cobrança Bancária Caixa - SIGCB"; the positions as its
// public return lines, tests/support/AmostrasRetorno400.h, hold them).
// The remittance's header: 027-042 the beneficiary code, 047-076 name; its
// detail: 032-056 "Uso da Empresa" (the beneficiary code's end, blanks and
// the firm's identification), 063-073 nosso número, 111-120 "Seu Número",
// 121-126 due date, 127-139 face value. The return's header:
// "02RETORNO01COBRANCA", 027-042 the beneficiary code left-aligned,
// 047-076 name, 077-079 "104", 080-094 "C ECON FEDERAL", 095-100 the
// date; the detail: 001 "1", 002-003 registration type, 004-017 the
// registration, 032-056 "uso da empresa" as sent, 057-058 modality,
// 059-073 nosso número, 080-082 reasons, 107-108 wallet, 109-110
// occurrence, 111-116 its date, 117-126 seu número, 147-152 due date,
// 153-165 face value, 166-168 paying bank, 176-188 fee, 195-200 the fee's
// debit date, 254-266 amount paid, 267-279 interest, 280-292 fine,
// 294-299 credit date, 395-400 the sequence.
inline QStringList caixa400(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    using namespace detalhe;
    const QStringList titulos = detalhes(remessa);
    const QString& cr = remessa.first();
    QString cedente = campo(cr, 27, 16).trimmed();
    while (cedente.startsWith(QLatin1Char('0')))
        cedente.remove(0, 1);
    QStringList r;
    QString h(400, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("02RETORNO01") + texto(QStringLiteral("COBRANCA"), 15) + texto(cedente, 16));
    poe(h, 47, campo(cr, 47, 30) + QStringLiteral("104") + texto(QStringLiteral("C ECON FEDERAL"), 15) + ddmmaa(gravacao));
    poe(h, 395, zeros(1, 6));
    r << h;
    for (const Evento& e : eventos) {
        const QString& t = titulos.at(e.detalhe);
        QString d(400, QLatin1Char(' '));
        poe(d, 1, QStringLiteral("102") + zeros(11222333000181LL, 14) + texto(cedente, 14));
        poe(d, 32, campo(t, 32, 25) + QStringLiteral("14") + zeros(campo(t, 63, 11).toLongLong(), 15));
        poe(d, 80, texto(e.motivos, 3));
        poe(d, 107, QStringLiteral("01") + e.ocorrencia + ddmmaa(e.data) + campo(t, 111, 10));
        poe(d, 147, campo(t, 121, 6) + campo(t, 127, 13));
        poe(d, 166, e.pago == QLatin1String("0") ? zeros(0, 8) : QStringLiteral("10408575"));
        poe(d, 174, QStringLiteral("09") + centavos(e.tarifa) + QStringLiteral("004") + QStringLiteral("1") + QStringLiteral("02"));
        poe(d, 195, e.credito.isValid() ? ddmmaa(e.credito) : zeros(0, 6));
        poe(d, 215, zeros(0, 13 * 3));
        poe(d, 254, centavos(e.pago) + centavos(e.juros) + zeros(0, 13) + QStringLiteral("1"));
        poe(d, 294, e.credito.isValid() ? ddmmaa(e.credito) : zeros(0, 6));
        poe(d, 395, zeros(r.size() + 1, 6));
        r << d;
    }
    QString fim(400, QLatin1Char(' '));
    poe(fim, 1, QStringLiteral("9201104"));
    poe(fim, 395, zeros(r.size() + 1, 6));
    r << fim;
    return r;
}

// Banco do Brasil, CNAB 400 return of agreements of six digits (CBR643,
// detail type 1). The remittance (CBR641, type 1): header 027-030 agency,
// 031 digit, 032-039 account, 040 digit, 041-046 the agreement; detail
// 018-037 agency, account and agreement, 038-062 "Número de Controle do
// Participante", 063-074 nosso número and its digit, 107-108 wallet,
// 111-120 "Seu Número", 121-126 due date, 127-139 face value. The return:
// header "02RETORNO01COBRANCA", 027-046 as the remittance's, 047-076 name,
// 077-094 "001BANCO DO BRASIL", 095-100 the date; detail type 1: 018-037
// agency, account and agreement, 038-062 the participant's control,
// 063-074 nosso número, 081-082 the reasons, 107-108 wallet, 109-110
// occurrence, 111-116 its date, 117-126 seu número, 147-152 due date,
// 153-165 face value, 166-173 paying bank and agency, 176-181 credit
// date, 182-188 fee, 228-240 rebate, 241-253 discount, 254-266 amount
// received, 267-279 interest, 306-318 amount credited.
inline QStringList bancoBrasil400Tipo1(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    using namespace detalhe;
    const QStringList titulos = detalhes(remessa);
    const QString& cr = remessa.first();
    QStringList r;
    QString h(400, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("02RETORNO01") + texto(QStringLiteral("COBRANCA"), 15) + campo(cr, 27, 20) + campo(cr, 47, 30));
    poe(h, 77, QStringLiteral("001") + texto(QStringLiteral("BANCO DO BRASIL"), 15) + ddmmaa(gravacao) + zeros(1, 7));
    poe(h, 395, zeros(1, 6));
    r << h;
    for (const Evento& e : eventos) {
        const QString& t = titulos.at(e.detalhe);
        QString d(400, QLatin1Char(' '));
        poe(d, 1, QStringLiteral("1") + campo(t, 2, 36) + campo(t, 38, 25) + campo(t, 63, 12));
        poe(d, 75, QStringLiteral("0000") + zeros(0, 2) + texto(e.motivos.isEmpty() ? QStringLiteral("00") : e.motivos, 2));
        poe(d, 107, campo(t, 107, 2) + e.ocorrencia + ddmmaa(e.data) + campo(t, 111, 10) + QString(20, QLatin1Char(' ')));
        poe(d, 147, campo(t, 121, 6) + campo(t, 127, 13));
        poe(d, 166, e.pago == QLatin1String("0") ? zeros(0, 8) : QStringLiteral("00112345"));
        poe(d, 174, QStringLiteral("01") + (e.credito.isValid() ? ddmmaa(e.credito) : zeros(0, 6)) + centavos(e.tarifa, 7));
        poe(d, 189, zeros(0, 13 * 3));
        poe(d, 228, zeros(0, 26));
        poe(d, 254, centavos(e.pago) + centavos(e.juros) + zeros(0, 26));
        const qint64 credito = e.pago == QLatin1String("0") ? 0 : centavos(e.pago).toLongLong() - centavos(e.tarifa).toLongLong();
        poe(d, 306, zeros(credito, 13) + QStringLiteral("C"));
        poe(d, 395, zeros(r.size() + 1, 6));
        r << d;
    }
    QString fim(400, QLatin1Char(' '));
    poe(fim, 1, QStringLiteral("9201001"));
    poe(fim, 395, zeros(r.size() + 1, 6));
    r << fim;
    return r;
}

// Banco Inter, CNAB 400 return (the positions as the bank's own return
// file, tests/support/AmostrasRetorno400.h, holds them). The remittance's
// detail: 028-037 the account, 038-062 the document ("Seu Número" of the
// firm), 111-120 the firm's identification, 121-126 due date, 127-139
// face value. The return's header: "02RETORNO01COBRANCA", 027-046 the
// account right-aligned, 047-076 name, 077-079 "077", 080-094 "INTER",
// 095-100 the date; the detail: 001 "1", 002-003 registration type,
// 004-017 registration, 021-023 wallet, 024-027 agency, 028-037 account,
// 038-062 as the remittance's, 071-081 the bank's nosso número, 090-091
// occurrence, 092-097 its date, 098-107 the firm's identification,
// 108-118 nosso número, 119-124 due date, 125-137 face value, 138-140
// "077", 141-145 agency, 160-172 amount paid, 173-178 credit date, 182-221
// the payer, 241-257 the reasons; there is no fee field.
inline QStringList inter400(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    using namespace detalhe;
    const QStringList titulos = detalhes(remessa);
    const QString& cr = remessa.first();
    const QString conta = campo(titulos.first(), 28, 10);
    QStringList r;
    QString h(400, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("02RETORNO01") + texto(QStringLiteral("COBRANCA"), 15) + conta.rightJustified(20));
    poe(h, 47, campo(cr, 47, 30) + QStringLiteral("077") + texto(QStringLiteral("INTER"), 15) + ddmmaa(gravacao));
    poe(h, 395, zeros(1, 6));
    r << h;
    int nosso = 9074847000;
    for (const Evento& e : eventos) {
        const QString& t = titulos.at(e.detalhe);
        const QString nn = zeros(nosso + e.detalhe, 11);
        QString d(400, QLatin1Char(' '));
        poe(d, 1, QStringLiteral("102") + zeros(11222333000181LL, 14) + QStringLiteral("000112") + QStringLiteral("0001") + conta);
        poe(d, 38, campo(t, 38, 25) + zeros(0, 8) + nn + QStringLiteral("00   112"));
        poe(d, 90, e.ocorrencia + ddmmaa(e.data) + campo(t, 111, 10) + nn + campo(t, 121, 6) + campo(t, 127, 13));
        poe(d, 138, QStringLiteral("07700010") + QStringLiteral("1 "));
        poe(d, 160, centavos(e.pago) + (e.credito.isValid() ? ddmmaa(e.credito) : zeros(0, 6)));
        poe(d, 182, texto(QStringLiteral("INDUSTRIA CLIENTE SA"), 40));
        poe(d, 241, texto(e.motivos, 17));
        poe(d, 395, zeros(r.size() + 1, 6));
        r << d;
    }
    QString fim(400, QLatin1Char(' '));
    poe(fim, 1, QStringLiteral("9201077"));
    poe(fim, 395, zeros(r.size() + 1, 6));
    r << fim;
    return r;
}

// Itaú SISPAG return (the bank's "SISPAG - Layout de arquivos" CNAB 240 of
// payments): the file the firm sent comes back with 143 of the file
// header "2" (return) and, on each payment's segment, the bank's
// occurrences at 231-240 ("00" paid, "BD" scheduled, "BE" scheduled with
// another date, others refused) and its own number for the payment: segment
// A 135-149 ("nosso número"), segment J 216-230; the firm's number of the
// payment is segment A 074-093 ("seu número") and J 183-202. The
// occurrences of each payment by the firm's number; a payment not named
// keeps the code `outros`.
struct OcorrenciaSispag {
    QString seuNumero;
    QString codigos;
    QString numeroBanco;
};
inline QStringList sispag(const QStringList& remessa, const std::vector<OcorrenciaSispag>& ocorrencias)
{
    QStringList r = remessa;
    r[0].replace(142, 1, QStringLiteral("2"));
    for (QString& l : r) {
        if (l.size() != 240 || l.at(7) != QLatin1Char('3'))
            continue;
        const QChar segmento = l.at(13);
        if (segmento != QLatin1Char('A') && !(segmento == QLatin1Char('J') && l.mid(17, 2) != QLatin1String("52")))
            continue;
        const QString seu = segmento == QLatin1Char('A') ? l.mid(73, 20).trimmed() : l.mid(182, 20).trimmed();
        for (const OcorrenciaSispag& o : ocorrencias) {
            if (o.seuNumero != seu)
                continue;
            l.replace(230, 10, o.codigos.leftJustified(10, QLatin1Char(' ')));
            l.replace(segmento == QLatin1Char('A') ? 134 : 215, 15, o.numeroBanco.leftJustified(15, QLatin1Char(' ')));
        }
    }
    return r;
}

// HSBC (399), CNAB 400 collection return, the positions of the public
// layout tables of the bank's return (laravel-boleto's HSBC CNAB 400 return
// and its sample file). The remittance's header: 028-031 agency, 034-044
// agency, account and digit; its detail: 038-062 "controle do
// participante", 063-073 nosso número with its digit, 108 wallet, 111-120
// "seu número", 121-126 due date, 127-139 face value. The return's header:
// "02RETORNO01COBRANCA", 028-031 agency, 038-043 account, 044 its digit,
// 077-079 "399", 080-094 "HSBC", 095-100 the date written; the detail: 001
// "1", 038-062 the participant's control, 063-073 nosso número, 108
// wallet, 109-110 occurrence, 111-116 occurrence date, 117-126 "seu
// número", 147-152 due date, 153-165 face value, 176-188 the collection
// fee, 228-240 rebate, 241-253 discount, 254-266 amount paid, 267-279
// interest, 302-303 the rejection's reason, 395-400 the sequence; the
// trailer "9". The layout gives the header no credit date.
inline QStringList hsbc400(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    using namespace detalhe;
    const QStringList titulos = detalhes(remessa);
    const QString& cr = remessa.first();
    QStringList r;
    QString h(400, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("02RETORNO01") + texto(QStringLiteral("COBRANCA"), 15));
    poe(h, 27, QStringLiteral("0") + campo(cr, 28, 4));
    poe(h, 32, zeros(0, 6));
    // The account and its digit are the last of the remittance's 034-044.
    const QString contaDigito = campo(cr, 34, 11).trimmed();
    poe(h, 38, contaDigito.right(7));
    poe(h, 47, campo(cr, 47, 30));
    poe(h, 77, QStringLiteral("399") + texto(QStringLiteral("HSBC"), 15) + ddmmaa(gravacao));
    poe(h, 395, zeros(1, 6));
    r << h;
    for (const Evento& e : eventos) {
        const QString& t = titulos.at(e.detalhe);
        QString d(400, QLatin1Char(' '));
        poe(d, 1, QStringLiteral("102") + zeros(11222333000181LL, 14));
        poe(d, 38, campo(t, 38, 25));
        poe(d, 63, campo(t, 63, 11));
        poe(d, 108, campo(t, 108, 1) + e.ocorrencia + ddmmaa(e.data));
        poe(d, 117, campo(t, 111, 10));
        poe(d, 147, campo(t, 121, 6) + campo(t, 127, 13));
        poe(d, 166, e.pago == QLatin1String("0") ? zeros(0, 8) : QStringLiteral("39901234"));
        poe(d, 176, centavos(e.tarifa));
        poe(d, 228, zeros(0, 26));
        poe(d, 254, centavos(e.pago) + centavos(e.juros));
        poe(d, 302, texto(e.motivos, 2));
        poe(d, 395, zeros(r.size() + 1, 6));
        r << d;
    }
    QString fim(400, QLatin1Char(' '));
    poe(fim, 1, QStringLiteral("9201399"));
    poe(fim, 395, zeros(r.size() + 1, 6));
    r << fim;
    return r;
}

// Sicredi (748), CNAB 400 collection return. The positions agreed by two
// public layouts drawn from the bank's CNAB 400 manual (laravel-boleto's
// Sicredi CNAB 400 return and the Sicredi CNAB 400 handler of the axctg3
// project): the nosso número in 048-062, fifteen positions, where the
// remittance wrote its nine digits at 048-056 followed by blanks. The
// remittance's header: 027-031 the beneficiary's code, 032-045 its CNPJ;
// its detail: 048-056 nosso número, 111-120 "seu número", 121-126 due date,
// 127-139 face value. The return's header: "02RETORNO01COBRANCA", 027-031
// the beneficiary's code, 032-045 its CNPJ, 077-079 "748", 080-094
// "SICREDI", 095-102 the date written (yyyymmdd); the detail: 001 "1",
// 048-062 nosso número, 109-110 occurrence, 111-116 occurrence date,
// 117-126 "seu número", 147-152 due date, 153-165 face value, 176-188 the
// collection fee, 228-240 rebate, 241-253 discount, 254-266 amount paid,
// 267-279 interest, 319-328 the occurrence's reasons, 395-400 the
// sequence; the trailer "92748" and the beneficiary's code.
inline QStringList sicredi400(const QStringList& remessa, const std::vector<Evento>& eventos, const QDate& gravacao)
{
    using namespace detalhe;
    const QStringList titulos = detalhes(remessa);
    const QString& cr = remessa.first();
    QStringList r;
    QString h(400, QLatin1Char(' '));
    poe(h, 1, QStringLiteral("02RETORNO01") + texto(QStringLiteral("COBRANCA"), 15));
    poe(h, 27, campo(cr, 27, 5) + campo(cr, 32, 14));
    poe(h, 77, QStringLiteral("748") + texto(QStringLiteral("SICREDI"), 15) + gravacao.toString(QStringLiteral("yyyyMMdd")));
    poe(h, 395, zeros(1, 6));
    r << h;
    for (const Evento& e : eventos) {
        const QString& t = titulos.at(e.detalhe);
        QString d(400, QLatin1Char(' '));
        poe(d, 1, QStringLiteral("1"));
        poe(d, 48, campo(t, 48, 15));
        poe(d, 109, e.ocorrencia + ddmmaa(e.data));
        poe(d, 117, campo(t, 111, 10));
        poe(d, 147, campo(t, 121, 6) + campo(t, 127, 13));
        poe(d, 176, centavos(e.tarifa) + zeros(0, 13));
        poe(d, 228, zeros(0, 26));
        poe(d, 254, centavos(e.pago) + centavos(e.juros) + zeros(0, 13));
        poe(d, 319, texto(e.motivos, 10));
        poe(d, 395, zeros(r.size() + 1, 6));
        r << d;
    }
    QString fim(400, QLatin1Char(' '));
    poe(fim, 1, QStringLiteral("92748") + campo(cr, 27, 5));
    poe(fim, 395, zeros(r.size() + 1, 6));
    r << fim;
    return r;
}

}  // namespace testsupport::retorno

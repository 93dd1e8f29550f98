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

}  // namespace testsupport::retorno

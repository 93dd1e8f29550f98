/*
 * Writes a payment file of 240-column records in which a batch holds payments of one formaPagto.
 * The ArquivoSispag constructor adds the file header, adiciona opens and closes batches as the
 * form changes and adds the segments that form needs, and fecha ends the last batch and the file.
 * The builders share e_, which holds the records, counters, totals and first error, so the order
 * in which they are called decides the numbers they write. adiciona copies e_ beforehand and puts
 * the copy back when a payment fails, so a refused payment leaves no record or total behind.
 */
#include "banking/UnPagamentoEletronico.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab240.h"

#include <utility>

namespace banking {

using platform::Decimal;

namespace {

// Fields are given by first column, counted from 1, and width. The lists in the builders run
// without gap or overlap up to column 240; the file header, for one, ends with 69 blanks from
// column 172. Changing one width means moving every field after it.
CampoFixo n9(int inicio, int largura, const QString& valor) { return {inicio, largura, '9', valor}; }
CampoFixo xx(int inicio, int largura, const QString& valor) { return {inicio, largura, 'X', valor}; }
CampoFixo brancos(int inicio, int largura) { return {inicio, largura, 'X', QString()}; }
CampoFixo zeros(int inicio, int largura) { return {inicio, largura, '9', QString()}; }

// An invalid date gives an empty value, which leaves the numeric field without a date.
QString dataSispag(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString(); }

// "1" for a natural person, "2" otherwise.
QString tipoTitular(const QString& tp) { return tp.trimmed() == QLatin1String("F") ? QStringLiteral("1") : QStringLiteral("2"); }
// "1" for "F", "2" for "J", "0" otherwise.
QString tipoPessoa(const QString& tp)
{
    const QString t = tp.trimmed();
    if (t == QLatin1String("F"))
        return QStringLiteral("1");
    if (t == QLatin1String("J"))
        return QStringLiteral("2");
    return QStringLiteral("0");
}

// Also shortens: a longer value loses its leading characters, so "123456" in five is "23456" and
// "123" is "00123".
QString zerosEsquerda(const QString& v, int n)
{
    const QString t = v.trimmed();
    return t.size() >= n ? t.right(n) : QString(n - t.size(), QLatin1Char('0')) + t;
}

// The last character of the account check digit zero-filled to two.
QString dvUmDigito(const QString& dv) { return zerosEsquerda(dv, 2).right(1); }

// "00010" becomes "10" and "000" becomes "0". A code that is no number, or is empty, comes back
// trimmed.
QString semZerosEsquerda(const QString& codigo)
{
    bool ok = false;
    const qint64 n = codigo.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : codigo.trimmed();
}

// Folds the reductions and withheld taxes into the one discount column of segment J; segment C
// gives them a column each. vlOutros is in neither sum, as the segments add it to the document
// value.
Decimal descontos(const PagamentoSispag& p)
{
    return p.vlDesconto + p.vlAbatimento + p.vlOutrasReducoes + p.vlIrrf + p.vlPisRetido + p.vlCofinsRetido +
           p.vlCsRetido;
}
Decimal acrescimos(const PagamentoSispag& p) { return p.vlMulta + p.vlMonetaria + p.vlJuros + p.vlOutrosAcrescimos; }

// Registration number of J-52: a numeric field of the bank's layout, so a
// CPF is zero-filled like a CNPJ (never left-aligned with blanks).
CampoFixo inscricaoJ52(int inicio, const QString& numero)
{
    return n9(inicio, 15, numero.trimmed().left(15));
}

}  // namespace

// The credit forms get "040"; boleto, tax and barcode forms fall to "030".
QString layoutLoteSispag(int forma)
{
    return ((forma >= 1 && forma <= 7) || forma == 10 || forma == 41 || forma == 43) ? QStringLiteral("040")
                                                                                       : QStringLiteral("030");
}

bool formaTributoSispag(int forma) { return forma == 16 || forma == 17 || forma == 18; }

namespace {
bool formaCredito(int f) { return f == 1 || f == 2 || f == 3 || f == 5 || f == 6 || f == 7 || f == 10 || f == 41 || f == 43; }
bool formaBoleto(int f) { return f == 30 || f == 31; }
bool formaCodigoBarras(int f) { return f == 13 || f == 19 || f == 28; }
}  // namespace

// The four groups share no form. adiciona tests them in turn and treats whatever is left as a
// barcode payment, so a new group accepted here needs its own branch there.
bool formaSispagAceita(int forma)
{
    return formaCredito(forma) || formaBoleto(forma) || formaTributoSispag(forma) || formaCodigoBarras(forma);
}

// Returns the 20 characters of segment A's account field. Agency 1234, account 56789 and digit 0
// give "01234 000000056789 0".
QString agenciaContaFavorecidoSispag(const QString& banco, const QString& agencia, const QString& conta,
                                     const QString& dv)
{
    const QString dv2 = zerosEsquerda(dv, 2);
    // 1 + 4 + 1 + 7 + 5 + 1 + 1 = 20. Here the agency keeps its last four characters, the account
    // its last five and the digit its last one.
    if (zerosEsquerda(banco, 3) == QLatin1String("341"))
        return QStringLiteral("0") + zerosEsquerda(agencia, 4) + QLatin1Char(' ') + QStringLiteral("0000000") +
               zerosEsquerda(conta, 5) + QLatin1Char(' ') + dv2.right(1);
    // A two-character digit takes the place of the blank as well, so the length stays 5 + 1 + 12 +
    // 2 = 20.
    if (dv.trimmed().size() == 2)
        return zerosEsquerda(agencia, 5) + QLatin1Char(' ') + zerosEsquerda(conta, 12) + dv.trimmed();
    return zerosEsquerda(agencia, 5) + QLatin1Char(' ') + zerosEsquerda(conta, 12) + QLatin1Char(' ') + dv2.right(1);
}

namespace {
bool soDigitosSispag(const QString& t)
{
    if (t.isEmpty())
        return false;
    // Compares with "0" to "9" directly, so digits of other scripts do not pass.
    for (QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}
}  // namespace

QString Modulo10(const QString& digitos) { return soDigitosSispag(digitos) ? CalculaModulo10(digitos) : QString(); }

// Uses the barcode's check digit, not CalculaModulo11; text that is not all digits gives an empty
// result.
QString Modulo11(const QString& digitos) { return soDigitosSispag(digitos) ? CalculaDVCodigoBarras(digitos) : QString(); }

// 12.34 in nine digits is "000001234". A negative amount or one too long for the field gives an
// empty text, which ArquivoSispag::centavos takes as the sign of failure, because a good result
// always fills the field.
QString centavosSispag(Decimal valor, int digitos)
{
    if (valor.isNegative())
        return QString();
    const QString c = QString::number(valor.rounded(2).toScaled(-2));
    return c.size() > digitos ? QString() : zerosEsquerda(c, digitos);
}

ArquivoSispag::ArquivoSispag(ContaSispag conta, QDateTime geracao, bool opcionais)
    : conta_(std::move(conta)), geracao_(std::move(geracao)), opcionais_(opcionais)
{
    // Built in the body, after the members it reads, conta_ and geracao_, have their values. The
    // header is thus the first record and already counted in regArq.
    e_.registros << headerArquivo();
}

// Builders cannot stop halfway, so the failure is noted in e_.erro and the record is still
// finished; adiciona looks at erro afterwards and discards it. The first message is kept, later
// ones are ignored.
QString ArquivoSispag::centavos(Decimal v, int digitos)
{
    const QString c = centavosSispag(v, digitos);
    if (c.isEmpty() && e_.erro.isEmpty())
        e_.erro = v.isNegative() ? QStringLiteral("Valor negativo não pode ser enviado ao banco")
                                 : QStringLiteral("Valor maior do que o campo do arquivo comporta");
    return c;
}

QString ArquivoSispag::headerArquivo()
{
    // Each builder counts its own record before writing it, so the file trailer can print regArq
    // with itself included.
    ++e_.regArq;
    const PessoaSispag& t = conta_.titular;
    return registro240({n9(1, 3, QStringLiteral("341")), n9(4, 4, QStringLiteral("0000")), n9(8, 1, QStringLiteral("0")),
                        brancos(9, 6), n9(15, 3, QStringLiteral("081")), n9(18, 1, tipoTitular(t.tpPessoa)),
                        n9(19, 14, t.cnpjCpf.trimmed().left(14)), brancos(33, 20), n9(53, 5, conta_.agencia.trimmed().left(5)),
                        brancos(58, 1), n9(59, 12, conta_.conta.trimmed().left(12)), brancos(71, 1),
                        n9(72, 1, dvUmDigito(conta_.dv)), xx(73, 30, t.nome), xx(103, 30, conta_.nmBanco),
                        brancos(133, 10), n9(143, 1, QStringLiteral("1")),
                        n9(144, 14, geracao_.toString(QStringLiteral("ddMMyyyyHHmmss"))), zeros(158, 9),
                        n9(167, 5, QStringLiteral("00000")), brancos(172, 69)});
}

// Starts at 1 because the header counts as a record of its batch. Kind and form of payment come
// from the payment that opens the batch. regLote and the money totals are not touched here:
// trailerLote has already cleared them.
QString ArquivoSispag::headerLote(const PagamentoSispag& p)
{
    e_.regTotalLote = 1;
    ++e_.qtdeLotes;
    ++e_.regArq;
    ++e_.seqLote;
    const PessoaSispag& t = conta_.titular;
    return registro240({n9(1, 3, QStringLiteral("341")), n9(4, 4, QString::number(e_.seqLote)), n9(8, 1, QStringLiteral("1")),
                        xx(9, 1, QStringLiteral("C")), n9(10, 2, QString::number(p.tpPagto).left(2)),
                        n9(12, 2, QString::number(p.formaPagto).left(2)), n9(14, 3, layoutLoteSispag(p.formaPagto)),
                        brancos(17, 1), n9(18, 1, tipoTitular(t.tpPessoa)), n9(19, 14, t.cnpjCpf.trimmed().left(14)), brancos(33, 20),
                        n9(53, 5, conta_.agencia.trimmed().left(5)), brancos(58, 1),
                        n9(59, 12, conta_.conta.trimmed().left(12)), brancos(71, 1), n9(72, 1, dvUmDigito(conta_.dv)),
                        xx(73, 30, t.nome), brancos(103, 40), xx(143, 30, t.logradouro),
                        n9(173, 5, t.numero.trimmed().left(5)), xx(178, 15, t.complemento), xx(193, 20, t.cidade),
                        n9(213, 8, t.cep.trimmed().left(8)), xx(221, 2, t.uf), brancos(223, 18)});
}

namespace {
// Columns 1 to 14, the same in each detail record: batch number, record number within the batch
// and segment letter. The segment's own fields go on from column 15.
std::vector<CampoFixo> inicio(int seqLote, int regLote, const char* segmento)
{
    return {n9(1, 3, QStringLiteral("341")), n9(4, 4, QString::number(seqLote)), n9(8, 1, QStringLiteral("3")),
            n9(9, 5, QString::number(regLote)), xx(14, 1, QString::fromLatin1(segmento))};
}
QString com(std::vector<CampoFixo> campos, std::initializer_list<CampoFixo> resto)
{
    campos.insert(campos.end(), resto.begin(), resto.end());
    return registro240(std::move(campos));
}
}  // namespace

// Opens a payment in a credit batch: it moves regLote on and adds vlBaixa to the batch total.
// Segments B, C and Z that follow leave regLote alone and so carry this record's number, but still
// count in regTotalLote. One payment with them gives 1 header + 4 segments + 1 trailer = 6 records
// in the batch.
QString ArquivoSispag::segmentoA(const PagamentoSispag& p)
{
    ++e_.regLote;
    ++e_.regArq;
    ++e_.regTotalLote;
    e_.totalLote += p.vlBaixa;
    const PessoaSispag& f = p.favorecido;
    return com(inicio(e_.seqLote, e_.regLote, "A"),
               {zeros(15, 6), n9(21, 3, p.banco.trimmed().left(3)),
                xx(24, 20, agenciaContaFavorecidoSispag(p.banco, p.agencia, p.conta, p.dv)), xx(44, 30, f.nome),
                xx(74, 20, QString::number(p.idFinanceiro)), n9(94, 8, dataSispag(p.baixa)),
                xx(102, 3, QStringLiteral("REA")), zeros(105, 15), n9(120, 15, centavos(p.vlBaixa, 15)),
                brancos(135, 20), zeros(155, 23), brancos(178, 20), zeros(198, 6), n9(204, 14, f.cnpjCpf.trimmed().left(14)),
                xx(218, 2, semZerosEsquerda(f.finalidadeDoc)), xx(220, 5, semZerosEsquerda(f.finalidadeTed)),
                brancos(225, 5), n9(230, 1, QStringLiteral("0")), brancos(231, 10)});
}

// Describes the payee. An unknown person type becomes "0" here, while the headers turn it into
// "2".
QString ArquivoSispag::segmentoB(const PagamentoSispag& p)
{
    ++e_.regArq;
    ++e_.regTotalLote;
    const PessoaSispag& f = p.favorecido;
    return com(inicio(e_.seqLote, e_.regLote, "B"),
               {brancos(15, 3), n9(18, 1, tipoPessoa(f.tpPessoa)), n9(19, 14, f.cnpjCpf), xx(33, 30, f.logradouro),
                n9(63, 5, f.numero.trimmed().left(5)), xx(68, 15, f.complemento), xx(83, 15, f.bairro),
                xx(98, 20, f.cidade), n9(118, 8, f.cep), xx(126, 2, f.uf), brancos(128, 113)});
}

QString ArquivoSispag::segmentoC(const PagamentoSispag& p)
{
    ++e_.regArq;
    ++e_.regTotalLote;
    // Withheld taxes and reductions go one to a column, but vlMonetaria and vlOutrosAcrescimos
    // share one.
    return com(inicio(e_.seqLote, e_.regLote, "C"),
               {n9(15, 15, centavos(p.vlCsRetido, 15)), brancos(30, 8), n9(38, 8, dataSispag(p.vencimento)),
                n9(46, 15, centavos(p.vlDocumento + p.vlOutros, 15)), n9(61, 15, centavos(p.vlPisRetido, 15)),
                n9(76, 15, centavos(p.vlIrrf, 15)), zeros(91, 15), n9(106, 15, centavos(p.vlCofinsRetido, 15)),
                n9(121, 15, centavos(p.vlDesconto, 15)), n9(136, 15, centavos(p.vlAbatimento, 15)),
                n9(151, 15, centavos(p.vlOutrasReducoes, 15)), n9(166, 15, centavos(p.vlJuros, 15)),
                n9(181, 15, centavos(p.vlMulta, 15)), n9(196, 15, centavos(p.vlMonetaria + p.vlOutrosAcrescimos, 15)),
                xx(211, 20, p.noDocumento), brancos(231, 10)});
}

QString ArquivoSispag::segmentoJ(const PagamentoSispag& p)
{
    ++e_.regLote;
    ++e_.regArq;
    ++e_.regTotalLote;
    e_.totalLote += p.vlBaixa;
    const QString l = p.noDocCobranca.trimmed();
    // Positions count from 1 and include both ends, so c(5, 9) is five characters.
    auto c = [&l](int de, int ate) { return l.mid(de - 1, ate - de + 1); };
    // Puts the typed line back into barcode order: 3 + 1 + 1 + 4 + 10 + 5 + 10 + 10 = 44 digits.
    // Positions 10, 21 and 32 hold the check digits of the line's three first fields and are left
    // out. The cuts need all 47 characters, which adiciona checks before calling.
    return com(inicio(e_.seqLote, e_.regLote, "J"),
               {zeros(15, 3), n9(18, 3, c(1, 3)), n9(21, 1, c(4, 4)), n9(22, 1, c(33, 33)), n9(23, 4, c(34, 37)),
                n9(27, 10, c(38, 47)), n9(37, 5, c(5, 9)), n9(42, 10, c(11, 20)), n9(52, 10, c(22, 31)),
                xx(62, 30, p.favorecido.nome), n9(92, 8, dataSispag(p.vencimento)),
                n9(100, 15, centavos(p.vlDocumento + p.vlOutros, 15)), n9(115, 15, centavos(descontos(p), 15)),
                n9(130, 15, centavos(acrescimos(p), 15)), n9(145, 8, dataSispag(p.baixa)),
                n9(153, 15, centavos(p.vlBaixa, 15)), zeros(168, 15), xx(183, 20, QString::number(p.idFinanceiro)),
                brancos(203, 38)});
}

// Names the three parties of the boleto: account holder, payee and p.empresa. It has its own
// regLote, so optional segments after it carry its number and not that of segment J. The amount is
// not added again, as segmentoJ has already done so.
QString ArquivoSispag::segmentoJ52(const PagamentoSispag& p)
{
    ++e_.regLote;
    ++e_.regArq;
    ++e_.regTotalLote;
    const PessoaSispag& pg = conta_.titular;
    const PessoaSispag& bf = p.favorecido;
    const PessoaSispag& sc = p.empresa;
    // Whatever is not "J" counts as "1" here, the opposite of tipoTitular's default.
    auto tipo = [](const QString& tp) { return tp.trimmed() == QLatin1String("J") ? QStringLiteral("2") : QStringLiteral("1"); };
    return com(inicio(e_.seqLote, e_.regLote, "J"),
               {zeros(15, 3), n9(18, 2, QStringLiteral("52")), n9(20, 1, tipo(pg.tpPessoa)),
                inscricaoJ52(21, pg.cnpjCpf), xx(36, 40, pg.nome), n9(76, 1, tipo(bf.tpPessoa)),
                inscricaoJ52(77, bf.cnpjCpf), xx(92, 40, bf.nome), n9(132, 1, tipo(sc.tpPessoa)),
                inscricaoJ52(133, sc.cnpjCpf), xx(148, 40, sc.nome), brancos(188, 53)});
}

// Form 17 has its own columns; 16 and 18 share theirs except for 47 to 63. Besides totalLote it
// feeds three totals that trailerLote prints for tax batches alone, with totalArrec growing by the
// same vlBaixa.
QString ArquivoSispag::segmentoN(const PagamentoSispag& p)
{
    ++e_.regLote;
    ++e_.regArq;
    ++e_.regTotalLote;
    e_.totalLote += p.vlBaixa;
    e_.totalArrec += p.vlBaixa;
    e_.totalOutros += p.vlOutros;
    e_.totalAcres += p.vlJuros + p.vlOutrosAcrescimos + p.vlMonetaria + p.vlMulta;
    const PessoaSispag& emp = p.empresa;
    const PessoaSispag& f = p.favorecido;
    std::vector<CampoFixo> campos = inicio(e_.seqLote, e_.regLote, "N");
    campos.push_back(zeros(15, 3));
    if (p.formaPagto == 17) {
        campos.insert(campos.end(),
                      {n9(18, 2, QStringLiteral("01")), n9(20, 4, f.receita.trimmed().left(4)),
                       n9(24, 6, p.emissao.isValid() ? p.emissao.toString(QStringLiteral("MMyyyy")) : QString()),
                       n9(30, 14, emp.cnpjCpf.trimmed().left(14)), n9(44, 14, centavos(p.vlDocumento, 14)),
                       n9(58, 14, centavos(p.vlOutros, 14)), n9(72, 14, centavos(p.vlMonetaria, 14)),
                       n9(86, 14, centavos(p.vlBaixa, 14)), n9(100, 8, dataSispag(p.baixa)), brancos(108, 58),
                       xx(166, 30, emp.nome)});
    } else {
        const bool simples = p.formaPagto == 18;
        campos.insert(campos.end(), {n9(18, 2, simples ? QStringLiteral("03") : QStringLiteral("02")),
                                     n9(20, 4, simples ? f.receita.trimmed().left(4) : f.receita),
                                     n9(24, 1, tipoPessoa(emp.tpPessoa)), n9(25, 14, emp.cnpjCpf.trimmed().left(14)),
                                     n9(39, 8, dataSispag(p.emissao))});
        // Both branches fill columns 47 to 63: 9 + 4 + 4 = 17 on one side, a single field of 17 on
        // the other. The percentage goes through centavos too, so 3.50 is written "0350" and 99.99
        // is the highest that fits.
        if (simples)
            campos.insert(campos.end(), {n9(47, 9, centavos(p.vlBaseCalculo, 9)),
                                         n9(56, 4, centavos(p.poBaseCalculo, 4)), brancos(60, 4)});
        else
            campos.push_back(n9(47, 17, f.referencia.trimmed().left(17)));
        campos.insert(campos.end(),
                      {n9(64, 14, centavos(p.vlDocumento + p.vlOutros, 14)), n9(78, 14, centavos(p.vlMulta, 14)),
                       n9(92, 14, centavos(p.vlJuros + p.vlOutrosAcrescimos + p.vlMonetaria, 14)),
                       n9(106, 14, centavos(p.vlBaixa, 14)), n9(120, 8, dataSispag(p.vencimento)),
                       n9(128, 8, dataSispag(p.baixa)), brancos(136, 30), xx(166, 30, emp.nome)});
    }
    campos.insert(campos.end(), {xx(196, 20, QString::number(p.idFinanceiro)), brancos(216, 25)});
    return registro240(std::move(campos));
}

// Takes the address of the account holder, where segmentoB takes the payee's.
QString ArquivoSispag::segmentoBTributos()
{
    ++e_.regArq;
    ++e_.regTotalLote;
    const PessoaSispag& t = conta_.titular;
    return com(inicio(e_.seqLote, e_.regLote, "B"),
               {brancos(15, 18), xx(33, 30, t.logradouro), n9(63, 5, t.numero.trimmed().left(5)),
                xx(68, 15, t.complemento), xx(83, 15, t.bairro), xx(98, 20, t.cidade), n9(118, 8, t.cep.trimmed().left(8)),
                xx(126, 2, t.uf), brancos(128, 11), zeros(139, 28), brancos(167, 74)});
}

// Opens a payment like segmentoA, with its own regLote and its vlBaixa in the batch total.
QString ArquivoSispag::segmentoO(const PagamentoSispag& p)
{
    ++e_.regLote;
    ++e_.regArq;
    ++e_.regTotalLote;
    e_.totalLote += p.vlBaixa;
    return com(inicio(e_.seqLote, e_.regLote, "O"),
               {zeros(15, 3), n9(18, 48, p.noDocCobranca), xx(66, 30, p.empresa.nome), n9(96, 8, dataSispag(p.vencimento)),
                xx(104, 3, QStringLiteral("REA")), zeros(107, 15), n9(122, 15, centavos(p.vlBaixa, 15)),
                n9(137, 8, dataSispag(p.baixa)), zeros(145, 15), brancos(160, 15),
                xx(175, 20, QString::number(p.idFinanceiro)), brancos(195, 46)});
}

// Repeats idFinanceiro, the same id the payment's first segment carries, under that payment's
// record number.
QString ArquivoSispag::segmentoZ(const PagamentoSispag& p)
{
    ++e_.regArq;
    ++e_.regTotalLote;
    return com(inicio(e_.seqLote, e_.regLote, "Z"),
               {brancos(15, 64), xx(79, 20, QString::number(p.idFinanceiro)), brancos(99, 142)});
}

QString ArquivoSispag::trailerLote()
{
    // Counted first, because regTotalLote as printed includes this trailer.
    ++e_.regArq;
    ++e_.regTotalLote;
    std::vector<CampoFixo> campos{n9(1, 3, QStringLiteral("341")), n9(4, 4, QString::number(e_.seqLote)),
                                  n9(8, 1, QStringLiteral("5")), brancos(9, 9),
                                  n9(18, 6, QString::number(e_.regTotalLote))};
    // Tax batches print four totals of 14 digits, the others one of 18. The choice rests on
    // formaLote, which must still be the form of the batch being closed.
    if (formaTributoSispag(e_.formaLote))
        campos.insert(campos.end(), {n9(24, 14, centavos(e_.totalLote, 14)), n9(38, 14, centavos(e_.totalOutros, 14)),
                                     n9(52, 14, centavos(e_.totalAcres, 14)), n9(66, 14, centavos(e_.totalArrec, 14)),
                                     brancos(80, 161)});
    else
        campos.insert(campos.end(), {n9(24, 18, centavos(e_.totalLote, 18)), zeros(42, 18), brancos(60, 181)});
    const QString r = registro240(std::move(campos));
    // Cleared after the record is built, since it prints the totals. regTotalLote needs no reset,
    // as headerLote sets it to 1.
    e_.regLote = 0;
    e_.totalLote = e_.totalOutros = e_.totalAcres = e_.totalArrec = Decimal();
    return r;
}

QString ArquivoSispag::trailerArquivo()
{
    ++e_.regArq;
    const QString r = registro240({n9(1, 3, QStringLiteral("341")), n9(4, 4, QStringLiteral("9999")),
                                   n9(8, 1, QStringLiteral("9")), brancos(9, 9),
                                   n9(18, 6, QString::number(e_.qtdeLotes)), n9(24, 6, QString::number(e_.regArq)),
                                   brancos(30, 211)});
    e_.qtdeLotes = 0;
    e_.seqLote = 0;
    return r;
}

void ArquivoSispag::fechaLote()
{
    // A negative formaLote means that no batch is open.
    if (e_.formaLote >= 0)
        e_.registros << trailerLote();
}

// Returns an empty text on success and the message to show on failure. Payments of one form share
// a batch just when they come in a row: forms 1, 30, 1 make three batches, so callers who want
// fewer sort by form first.
QString ArquivoSispag::adiciona(const PagamentoSispag& p)
{
    if (!formaSispagAceita(p.formaPagto))
        return QStringLiteral("Forma de pagamento %1 não é aceita no arquivo").arg(p.formaPagto);
    // Taken before the batch changes, because closing the old batch and opening the new one must
    // also be undone if this payment fails. The old batch is then open again with its totals.
    const Estado antes = e_;
    if (p.formaPagto != e_.formaLote) {
        fechaLote();
        e_.registros << headerLote(p);
        // Set after fechaLote, whose trailer still reads the old form, and needed before the next
        // payment is compared.
        e_.formaLote = p.formaPagto;
    }
    const int f = p.formaPagto;
    if (formaCredito(f)) {
        e_.registros << segmentoA(p);
        if (opcionais_)
            e_.registros << segmentoB(p) << segmentoC(p) << segmentoZ(p);
    } else if (formaBoleto(f)) {
        const QString linha = p.noDocCobranca.trimmed();
        // A new batch header may already be in e_ at this point, so the copy goes back here too.
        if (linha.size() != 47) {
            e_ = antes;
            return QStringLiteral("Linha digitável do boleto deve ter 47 dígitos");
        }
        // The order counts: segmentoJ and segmentoJ52 each move regLote on, and the optional
        // segments below take the number they leave.
        e_.registros << segmentoJ(p) << segmentoJ52(p);
        if (opcionais_)
            e_.registros << segmentoB(p) << segmentoC(p) << segmentoZ(p);
    } else if (formaTributoSispag(f)) {
        e_.registros << segmentoN(p);
        if (opcionais_)
            e_.registros << segmentoBTributos() << segmentoZ(p);
    } else {
        e_.registros << segmentoO(p);
        if (opcionais_)
            e_.registros << segmentoZ(p);
    }
    if (!e_.erro.isEmpty()) {
        // Copied out first, because putting the old state back also replaces erro.
        const QString erro = e_.erro;
        e_ = antes;
        return erro;
    }
    // Kept outside e_ and raised once the payment has passed, so it needs no undoing.
    ++pagamentos_;
    return QString();
}

// To be called once, after the last adiciona. The records stay in e_, so another call would add a
// second file trailer.
QStringList ArquivoSispag::fecha()
{
    fechaLote();
    e_.formaLote = -1;
    e_.registros << trailerArquivo();
    return e_.registros;
}

}  // namespace banking

/*
 * Supplies the choices and checks behind the electronic-payment details of a payable. A fixed
 * table of form codes per type decides which forms are offered and in what order, while the
 * database only supplies their descriptions. A typed digitable line is split into boxes, each of
 * the first three is checked alone, and the general digit is checked against the rebuilt bar code.
 * No state is kept between calls.
 */
#include "banking/UnDetalhesPagtoEletronico.h"

#include "banking/UnPagamentoEletronico.h"
#include "data/UnDmDezeridi.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <map>

namespace banking {

ItensPagtoEletronico tiposPagtoEletronico(platform::db::Transaction& tr)
{
    ItensPagtoEletronico itens;
    for (platform::db::Rows r = platform::db::open(
             tr, QStringLiteral("select ID_EDI_TP_PAGTO, DS_EDI_TP_PAGTO from FIX_EDI_TP_PAGTO order by ID_EDI_TP_PAGTO"));
         !r.eof(); r.next())
        itens.emplace_back(r["ID_EDI_TP_PAGTO"].asInteger(), r["DS_EDI_TP_PAGTO"].asString().trimmed());
    return itens;
}

std::vector<int> formasDoTipoPagto(int tipo)
{
    if (tipo == 20)
        return {1, 2, 3, 5, 6, 7, 10, 13, 30, 31, 41, 43};
    if (tipo == 22)
        return {16, 17, 18};
    return {};
}

ItensPagtoEletronico formasPagtoEletronico(platform::db::Transaction& tr, int tipo)
{
    const std::vector<int> formas = formasDoTipoPagto(tipo);
    ItensPagtoEletronico itens;
    if (formas.empty())
        return itens;
    // The result follows the order of `formas`, not that of the query, and a form with no row in
    // the table is left out.
    std::map<int, QString> descricoes;
    for (platform::db::Rows r = platform::db::open(
             tr, QStringLiteral("select ID_EDI_FORMA_PAGTO, DS_EDI_FORMA_PAGTO from FIX_EDI_FORMA_PAGTO"));
         !r.eof(); r.next())
        descricoes[r["ID_EDI_FORMA_PAGTO"].asInteger()] = r["DS_EDI_FORMA_PAGTO"].asString().trimmed();
    for (int f : formas) {
        const auto it = descricoes.find(f);
        if (it != descricoes.end())
            itens.emplace_back(f, it->second);
    }
    return itens;
}

bool formaSemContaFavorecido(int forma) { return forma == 13 || forma == 16 || forma == 18 || forma == 30 || forma == 31; }
bool formaComLinhaDigitavel(int forma) { return forma == 30 || forma == 31; }

BlocosLinhaDigitavel divideLinhaDigitavel(const QString& linha)
{
    const QString l = linha.trimmed();
    // The boxes start at 0, 10, 21, 32 and 33 and end at 47; mid() past the end gives an empty
    // string, so a short line fills only the first boxes.
    return {l.mid(0, 10), l.mid(10, 11), l.mid(21, 11), l.mid(32, 1), l.mid(33, 14)};
}

QString juntaLinhaDigitavel(const BlocosLinhaDigitavel& b) { return b.bloco1 + b.bloco2 + b.bloco3 + b.dv + b.bloco4; }

QString digitosBloco(const QString& texto)
{
    QString d;
    for (QChar c : texto)
        if (c != QLatin1Char('.') && c != QLatin1Char(' ') && c != QLatin1Char('_'))
            d += c;
    return d;
}

bool linhaDigitavelCompleta(const BlocosLinhaDigitavel& b)
{
    return b.bloco1.size() == 10 && b.bloco2.size() == 11 && b.bloco3.size() == 11 && b.dv.size() == 1 && b.bloco4.size() == 14;
}

bool blocoLinhaValido(int bloco, const QString& digitos)
{
    // Block 1 has 9 digits and their check digit, blocks 2 and 3 have 10 and theirs.
    const int tamanho = bloco == 1 ? 10 : 11;
    if (digitos.size() < tamanho)
        return true;
    const QString dv = Modulo10(digitos.left(tamanho - 1));
    return !dv.isEmpty() && dv == digitos.mid(tamanho - 1, 1);
}

bool bloco4LinhaValido(const BlocosLinhaDigitavel& b)
{
    if (b.bloco4.size() < 14)
        return true;
    // The bar code without its general digit, 4 + 14 + 5 + 10 + 10 = 43 digits: the check digit
    // that ends each of blocks 1 to 3 is left behind.
    const QString codigo = b.bloco1.left(4) + b.bloco4 + b.bloco1.mid(4, 5) + b.bloco2.left(10) + b.bloco3.left(10);
    const QString dv = Modulo11(codigo);
    return !dv.isEmpty() && dv == b.dv;
}

QString completaBloco4(const QString& digitos)
{
    // Five typed digits get nine zeros in front; an empty box must stay empty, or it would become
    // fourteen zeros and count as full.
    if (digitos.isEmpty() || digitos.size() >= 14)
        return digitos;
    return QString(14 - digitos.size(), QLatin1Char('0')) + digitos;
}

void preparaFinalidades(platform::db::DataSet& ds, bool ted)
{
    auto& c = shared::mainConnection();
    const QString tabela = ted ? QStringLiteral("TAB_EDI_FINALIDADE_TED") : QStringLiteral("TAB_EDI_FINALIDADE_DOC");
    const QString sufixo = ted ? QStringLiteral("TED") : QStringLiteral("DOC");
    ds.setDatabase(&c.IBDezeridi);
    ds.setTransaction(&c.IBTransaction);
    ds.objectName = QStringLiteral("IBQ_Finalidade_") + sufixo;
    ds.setSql(QStringLiteral("select * from ") + tabela + QStringLiteral(" order by CD_EDI_FINALIDADE_") + sufixo);
    data::declareTableFields(ds, tabela);
    ds.showFields({{QStringLiteral("CD_EDI_FINALIDADE_") + sufixo, QStringLiteral("Código")},
                   {QStringLiteral("DS_EDI_FINALIDADE_") + sufixo, QStringLiteral("Descrição")}});
}

}  // namespace banking

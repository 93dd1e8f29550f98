#include "commercial/UnPlanilhaEstoquePrevisto.h"

#include "commercial/UnEstoquePrevisto.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "stock/UnFuncoesEstoque.h"

namespace commercial {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::workbook::CellFormat;
using platform::workbook::SheetPlan;

QList<LinhaEstoquePrevisto> LinhasEstoquePrevisto(int idFabrica)
{
    struct Chave {
        QString codigo;
        int produto;
        QDate data;
    };
    std::vector<Chave> chaves;
    {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        for (Rows r = platform::db::stream(tr, QStringLiteral("select distinct cp.cd_produto, cp.id_produto, mci.dt_mov_previsto"
                                                              " from cad_produto cp"
                                                              " inner join mov_nf_comercio_item mci on (mci.id_produto = cp.id_produto)"
                                                              " where cp.id_fabrica = :f and mci.qt_mov_pendente <> 0"
                                                              " order by 1, 3"),
                                           {{QStringLiteral("f"), idFabrica}});
             !r.eof(); r.next())
            chaves.push_back({r[0].asString().trimmed(), r[1].asInteger(), r[2].isNull() ? QDate() : r[2].asDate()});
    }
    QList<LinhaEstoquePrevisto> out;
    int produtoAtual = 0;
    Decimal saldo;
    for (const Chave& c : chaves) {
        if (c.produto != produtoAtual) {
            produtoAtual = c.produto;
            saldo = stock::RetornaEstoqueProduto(0, c.produto, 0, c.data);
        }
        LinhaEstoquePrevisto l;
        l.codigo = c.codigo;
        l.data = c.data;
        l.entrada = QuantidadePendenteData(3, c.produto, idFabrica, c.data);
        l.saida = QuantidadePendenteData(4, c.produto, idFabrica, c.data);
        saldo += l.entrada - l.saida;
        l.estoque = saldo;
        out.append(l);
    }
    return out;
}

QString NomePlanilhaEstoquePrevisto(const QString& codigoFabricante)
{
    return QStringLiteral("Previsão do Estoque - ") + codigoFabricante.trimmed() + QStringLiteral(".xls");
}

SheetPlan PlanilhaEstoquePrevisto(const QList<LinhaEstoquePrevisto>& linhas, const QString& mascaraQuantidade)
{
    SheetPlan s;
    CellFormat negrito, data;
    negrito.bold = true;
    data.numberFormat = QStringLiteral("mm/dd/yyyy");
    const char* titulos[] = {"Código do produto", "Data prevista", "Qtde Entrada Prevista", "Qtde Saída Prevista",
                             "Qtde Estoque Previsto"};
    for (int c = 0; c < 5; ++c)
        s.text(1, c + 1, QString::fromUtf8(titulos[c]), negrito);
    // The quantities are numbers shown with the quantity mask.
    CellFormat quantidade;
    quantidade.numberFormat = platform::workbook::numberFormatCode(
        mascaraQuantidade.trimmed().isEmpty() ? QStringLiteral("#,##0.000") : mascaraQuantidade.trimmed());
    int n = 2;
    for (const LinhaEstoquePrevisto& l : linhas) {
        s.text(n, 1, l.codigo);
        if (l.data.isValid())
            s.date(n, 2, l.data, data);
        s.number(n, 3, l.entrada, quantidade);
        s.number(n, 4, l.saida, quantidade);
        s.number(n, 5, l.estoque, quantidade);
        ++n;
    }
    return s;
}

QString PastaArquivosFTP()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select first 1 NM_PASTA_ARQUIVO_FTP from TAB_PARAMETRO"), {}, QString())
        .trimmed();
}

}  // namespace commercial

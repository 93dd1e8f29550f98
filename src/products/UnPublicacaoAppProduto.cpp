/*
 * Checks a product's stored data before it is sent to the sales app, and routes inclusion, change,
 * deletion, stock and expected arrivals to the functions in people that carry them out. The
 * operations that reach the app first verify that it is enabled, then read the product with
 * publicaProduto and refuse through publicaRecusa when a condition fails. ID_APP_FORCA_VENDA, the
 * product's id in the app, decides which call is made or whether one is possible.
 */
#include "products/UnPublicacaoAppProduto.h"

#include "people/UnAppForcaVenda.h"
#include "people/UnAppForcaVendaProduto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <algorithm>

using platform::db::Rows;

namespace products {

namespace {

// Shows the reason and then throws, so the caller's remaining steps do not run. Being noreturn, it
// needs no return after it at the checks.
[[noreturn]] void publicaRecusa(const QString& texto)
{
    platform::ui::messageBox(texto, platform::ui::Icon::Error);
    throw platform::SilentAbort{};
}

// Reads the table, not the product dataset, so edits not yet saved are not seen. An unknown id
// gives a result at eof.
Rows publicaProduto(int idProduto)
{
    return platform::db::firstRow(
        shared::mainConnection().IBTransaction,
        QStringLiteral("select ST_LOJA_VIRTUAL, ID_GR_PRODUTO, ID_GRUPO_ICMS, PO_ALIQUOTA_IPI, ID_ORIGEM_MERC,"
                       " ID_APP_FORCA_VENDA, ST_SITUACAO_APP, QT_NOVO_ESTOQUE_APP, TX_NOVA_ENTRADA_PREV_PUBLIC_APP"
                       " from cad_produto where id_produto = :id"),
        {{"id", idProduto}});
}

// Missing row, null and blanks all become an empty string. The eof test must come first, since
// there is no column to read without a row.
QString publicaTexto(const Rows& r, const char* coluna) { return r.eof() || r[coluna].isNull() ? QString() : r[coluna].asString().trimmed(); }

}  // namespace

// Stops at the first failed check, so one message appears at a time. A missing product already
// fails the first check, which is why the later direct column reads have a row. A group left blank
// reaches its lookup as 0.
void ValidaProdutoApp(int idProduto)
{
    const Rows r = publicaProduto(idProduto);
    if (publicaTexto(r, "ST_LOJA_VIRTUAL") != QLatin1String("S"))
        publicaRecusa(QStringLiteral("Este produto não está disponível para a venda na Loja Virtual / APP de Vendas"));
    if (people::RetornaIdAppCategoria(publicaTexto(r, "ID_GR_PRODUTO").toInt()).isEmpty())
        publicaRecusa(QStringLiteral("Para atualizar o produto no APP precisa informar o Grupo do Produto e atualizar este "
                                     "grupo no APP"));
    if (people::RetornaIdAppGrupoICMS(publicaTexto(r, "ID_GRUPO_ICMS").toInt()).isEmpty())
        publicaRecusa(QStringLiteral("Para atualizar o produto no APP precisa informar o Grupo do ICMS e atualizar este "
                                     "grupo no APP"));
    // Only null is refused; a rate of 0 is a valid answer.
    if (r["PO_ALIQUOTA_IPI"].isNull())
        publicaRecusa(QStringLiteral("Para atualizar o produto no APP precisa informar a % do IPI"));
    if (r["ID_ORIGEM_MERC"].isNull())
        publicaRecusa(QStringLiteral("Para atualizar o produto no APP precisa selecionar a origem do produto"));
}

void EnviaProdutoApp(int idProduto)
{
    people::VerificaAppForcaVendaHabilitado();
    ValidaProdutoApp(idProduto);
    // An id already stored means the app knows the product and it is changed; without one it is
    // included.
    const QString idApp = publicaTexto(publicaProduto(idProduto), "ID_APP_FORCA_VENDA");
    if (!idApp.isEmpty())
        people::AlteraProdutoAppForcaVenda(idProduto, idApp);
    else
        people::IncluiProdutoAppForcaVenda(idProduto);
}

void ExcluiProdutoApp(int idProduto)
{
    people::VerificaAppForcaVendaHabilitado();
    const Rows r = publicaProduto(idProduto);
    const QString situacao = publicaTexto(r, "ST_SITUACAO_APP");
    if (situacao.isEmpty())
        publicaRecusa(QStringLiteral("Este registro não foi cadastrado no APP"));
    if (situacao == QLatin1String("4"))
        publicaRecusa(QStringLiteral("Este registro já foi excluído no APP"));
    // A product with a situation but no app id passes both refusals and ends here without a call
    // or a message.
    const QString idApp = publicaTexto(r, "ID_APP_FORCA_VENDA");
    if (!idApp.isEmpty())
        people::ExcluiProdutoAppForcaVenda(idProduto, idApp);
}

void AtualizaEstoqueApp(int idProduto)
{
    people::VerificaAppForcaVendaHabilitado();
    const Rows r = publicaProduto(idProduto);
    const QString idApp = publicaTexto(r, "ID_APP_FORCA_VENDA");
    if (idApp.isEmpty())
        publicaRecusa(QStringLiteral("Este produto não está cadastrado no APP de Vendas"));
    // A blank quantity is sent as 0.
    people::AtualizaEstoqueAppForcaVenda(idProduto, publicaTexto(r, "QT_NOVO_ESTOQUE_APP").toLongLong(), idApp);
}

void AtualizaEntradasPrevistasApp(int idProduto)
{
    people::VerificaAppForcaVendaHabilitado();
    const Rows r = publicaProduto(idProduto);
    const QString idApp = publicaTexto(r, "ID_APP_FORCA_VENDA");
    if (idApp.isEmpty())
        publicaRecusa(QStringLiteral("Este produto não está cadastrado no APP de Vendas"));
    // The missing row was refused above through its empty id, so the column can be read directly.
    // The text goes as stored, without the trimming publicaTexto does.
    people::AtualizaEntradaPrevistaAppForcaVenda(
        idProduto, r["TX_NOVA_ENTRADA_PREV_PUBLIC_APP"].isNull() ? QString() : r["TX_NOVA_ENTRADA_PREV_PUBLIC_APP"].asString(),
        idApp);
}

// The panel's text is in Brazilian format: "1.234,56" is cut at the comma, then loses the dots,
// giving 1234. The fraction is dropped, not rounded, and unreadable text counts as 0. Mode "3"
// with a limit of 100 publishes 100 of those and never less than 0; mode "2" passes a negative
// stock on; mode "4" ignores the panel; other modes publish 0.
qint64 EstoqueAPublicar(const QString& modo, const QString& estoquePainel, qint64 limite, qint64 fixa)
{
    QString inteiro = estoquePainel.trimmed().section(QLatin1Char(','), 0, 0);
    inteiro.remove(QLatin1Char('.'));
    const qint64 estoque = inteiro.toLongLong();
    if (modo == QLatin1String("2"))
        return estoque;
    if (modo == QLatin1String("3"))
        return std::max<qint64>(0, std::min(estoque, limite));
    if (modo == QLatin1String("4"))
        return fixa;
    return 0;
}

bool PodeExcluirNoApp(const QString& situacao)
{
    return !situacao.trimmed().isEmpty() && situacao.trimmed() != QLatin1String("E");
}

}  // namespace products

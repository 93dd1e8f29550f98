/*
 * Reads values of products, services and price tables, one statement at a time, and puts together
 * the folder paths of pictures. Simple columns come through the builders in the unnamed namespace,
 * while the price and stock functions add rules on validity, restriction and pending quantities.
 * Price validity and stock use the day given by the shared date helpers, so both follow the same
 * calendar. The stock balance is read on the forms' transaction.
 */
#include "shared/UnValoresProduto.h"
#include "shared/UnDatas.h"

#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"

#include <QDate>

using platform::Decimal;
using shared::LeDataHora;
using shared::LeInteiro;
using shared::LeReal;
using shared::LeTexto;
using shared::LeValor;
using shared::OnTransaction;
using shared::SingleRow;
using shared::sqlId;
using shared::sqlText;

namespace {

QString produto(const char* column, int idProduto)
{
    return shared::columnById(column, "cad_produto", "id_produto", idProduto);
}

QString servico(const char* column, int idServico)
{
    return shared::columnById(column, "tab_servico", "id_servico", idServico);
}

// Finds the row by table and product alone. Validity date and active mark are not looked at, so an
// expired price is still returned; precoVigente is the builder that tests the date.
QString precoTabela(const char* column, int idTabelaPreco, int idProduto)
{
    return QStringLiteral("select %1 from TAB_PRECO_TABELA where ID_TABELA_PRECO = %2 and ID_PRODUTO = %3")
        .arg(QLatin1String(column), sqlId(idTabelaPreco), sqlId(idProduto));
}

// The price still valid on the firm's day, when the table has the product.
QString precoVigente(int idTabelaPreco, int idProduto)
{
    // The outer parentheses make arg work on the joined text; without them it would apply to the
    // last literal alone and leave %1 and %2 unfilled. The date limit is inclusive: a price valid
    // until the 10th is found on the 10th but not on the 11th, and a NULL date means no expiry.
    return (QStringLiteral("select tpt.vl_preco from tab_preco_tabela tpt"
                           " where tpt.id_tabela_preco = %1 and tpt.id_produto = %2"
                           " and ((tpt.dt_validade_preco is null) or (tpt.dt_validade_preco >= ")
            + shared::hojeSql() + QStringLiteral("))"))
        .arg(sqlId(idTabelaPreco), sqlId(idProduto));
}

}  // namespace

QString RetornaCdProduto(int idProduto) { return LeTexto(produto("cd_produto", idProduto)); }
QString RetornaNomeProdutoID(int idProduto) { return LeTexto(produto("nm_produto", idProduto)); }
QString RetornaDescricaoProdutoNF(int idProduto) { return LeTexto(produto("DS_PRODUTO_NF", idProduto)).trimmed(); }
QString RetornaUnidadeProduto(int idProduto) { return LeTexto(produto("DS_UNIDADE", idProduto)); }

QString RetornaSiglaUnidadeProduto(int idProduto)
{
    // The symbol is that of the taxable unit, id_unid_trib, while RetornaUnidadeProduto reads the
    // product's own DS_UNIDADE, so the two can differ. A product without a taxable unit gives no
    // row.
    return LeTexto(QStringLiteral("select tum.cd_unid_medida from cad_produto cp"
                                  " inner join tab_unid_medida tum on (tum.id_unid_medida = cp.id_unid_trib)"
                                  " where cp.id_produto = %1")
                       .arg(sqlId(idProduto)));
}

// A factor of six places (numeric(18,6)), more than Decimal holds: read as double.
double RetornaFatorUnidadeTributavel(int idProduto) { return LeReal(produto("VL_FATOR_UNID_TRIB", idProduto)); }
int RetornaFabricaProduto(int idProduto) { return LeInteiro(produto("ID_FABRICA", idProduto)); }
Decimal RetornaComissaoSupervisorProduto(int idProduto) { return LeValor(produto("PO_COMISSAO_SUPERVISOR", idProduto)); }
QString RetornaLoteProduto(int idProduto) { return LeTexto(produto("NO_LOTE", idProduto)); }
QString RetornaLoteVendaProduto(int idProduto) { return LeTexto(produto("NO_LOTE_VENDA", idProduto)); }
QDateTime RetornaDataFabricacaoProduto(int idProduto) { return LeDataHora(produto("DT_FABRICACAO", idProduto)); }
QDateTime RetornaDataValidadeProduto(int idProduto) { return LeDataHora(produto("DT_VALIDADE", idProduto)); }
QString RetornaFormaObtencaoProduto(int idProduto) { return LeTexto(produto("cd_forma_obtencao", idProduto)); }

int RetornaIDProdutoPorCodigo(const QString& codigo)
{
    return LeInteiro(QStringLiteral("select id_produto from cad_produto where cd_produto = %1")
                         .arg(sqlText(codigo.trimmed())));
}

QString RetornaFotoProduto(int idProduto)
{
    // The code becomes the file name, so padding has to go: "A10 " leads to Produtos/A10.JPG. Only
    // the path is built; whether the picture exists is left to the caller.
    const QString codigo = LeTexto(produto("CD_PRODUTO", idProduto)).trimmed();
    return shared::serverIniFolder() + QStringLiteral("Produtos/") + codigo + QStringLiteral(".JPG");
}

int RetornaCentroCustoServico(int idServico) { return LeInteiro(servico("id_centro_custo", idServico)); }
QString RetornaTipoPrestadorServico(int idServico) { return LeTexto(servico("CD_TP_PRESTADOR_SERVICO", idServico)); }
QString RetornaTipoIncidenciaImpostoServico(int idServico) { return LeTexto(servico("CD_TP_INCIDENCIA_IMPOSTO", idServico)); }

Decimal RetornaPrecoTabelaProduto(int idTabelaPreco, int idProduto)
{
    return LeValor(precoTabela("VL_PRECO", idTabelaPreco, idProduto));
}

// Returns the key of the price row, ID_PRECO_TABELA, which is easily confused with
// ID_TABELA_PRECO, the key of the table passed in.
int RetornaIDPrecoTabela(int idTabelaPreco, int idProduto)
{
    return LeInteiro(precoTabela("ID_PRECO_TABELA", idTabelaPreco, idProduto));
}

int ContaProdutosTabelaPreco(int idTabelaPreco)
{
    return LeInteiro(QStringLiteral("select count(*) from TAB_PRECO_TABELA where ID_TABELA_PRECO = %1")
                         .arg(sqlId(idTabelaPreco)));
}

QString RetornaDescricaoTabelaPreco(int idTabelaPreco)
{
    return LeTexto(QStringLiteral("select ds_tabela_preco from tab_tabela_preco where id_tabela_preco = %1")
                       .arg(sqlId(idTabelaPreco)));
}

Decimal RetornaPrecoProdutoPorTipo(int idProduto, int tipo)
{
    // The position in this array defines the kind: 1 is VL_COMPRA, 3 is VL_MINIMO, 6 is VL_VENDA.
    // Reordering it would silently return other prices for the same kind.
    static const char* const colunas[] = {"VL_COMPRA", "VL_CUSTO", "VL_MINIMO", "VL_MAXIMO",
                                          "VL_ATACADO", "VL_VENDA", "VL_PRECO_BASE"};
    // Keeps the index tipo - 1 within 0 to 6; any other kind gives zero without a query.
    if (tipo < 1 || tipo > 7)
        return Decimal();
    const SingleRow row(QStringLiteral("select id_produto, vl_compra, vl_venda, vl_minimo, vl_atacado, vl_custo,"
                                       " vl_maximo, vl_preco_base from cad_produto where id_produto = %1")
                            .arg(sqlId(idProduto)));
    // The value is fetched by name because the select lists the columns in a different order from
    // the array.
    return row.amount(QLatin1String(colunas[tipo - 1]));
}

Decimal RetornaPrecoTabelaVigente(int idTabelaAlternativa, int idTabelaPreco, int idProduto)
{
    {
        // The main table is tried first although the alternative comes first in the parameter
        // list. A valid row ends the search even if its price is 0.
        const SingleRow row(precoVigente(idTabelaPreco, idProduto));
        if (row.found())
            return row.amount();
    }
    // An id of 0 means that there is no alternative table. If neither table has a valid row the
    // result is zero, which looks the same as a stored price of zero.
    if (idTabelaAlternativa != 0) {
        const SingleRow row(precoVigente(idTabelaAlternativa, idProduto));
        if (row.found())
            return row.amount();
    }
    return Decimal();
}

// Returns the person's own price table or 0, not a search for some other table that would do. The
// table must be active, hold the product in an active row, and be unrestricted or open to the
// user. The user is joined in, so an unknown user gets 0 even for an unrestricted table. The
// markers follow the order of the arguments, not that of the text.
int RetornaTabelaPrecoPermitida(int idPessoa, int idProduto, int idUsuario)
{
    // A table whose restriction mark is NULL fails "<> 'S'" and so counts as
    // restricted: only users allowed into restricted tables get it.
    return LeInteiro(QStringLiteral(
        "select cp.id_tabela_preco from cad_pessoa cp"
        " where cp.id_pessoa = %1"
        " and cp.id_tabela_preco in ("
        "select ttp.id_tabela_preco from tab_tabela_preco ttp"
        " inner join tab_preco_tabela tpt on (tpt.id_tabela_preco = ttp.id_tabela_preco)"
        " inner join sis_usuario su on (su.id_usuario = %3)"
        " where ttp.st_tabela_ativa = %4"
        " and tpt.id_produto = %2 and tpt.st_ativo = %4"
        " and ((ttp.st_restrito_user_credenciado <> %4) or (su.st_permitir_acesso_tab_preco = %4)))")
                         .arg(sqlId(idPessoa), sqlId(idProduto), sqlId(idUsuario), sqlText(QStringLiteral("S"))));
}

Decimal RetornaEstoqueDisponivel(int idProduto)
{
    // The procedure gives no row for a product without stock on the day; the
    // subselect then reads NULL, and pending quantities alone keep the row.
    const QString estoque =
        QStringLiteral("(select rpe.ESTOQUEATUAL from retorna_posicao_estoque(null, %1, %2, 0) rpe)")
            .arg(sqlId(idProduto), sqlText(shared::hoje().toString(QStringLiteral("dd.MM.yyyy"))));
    // The stock subselect is inserted twice, as a column and as a filter. Incoming pending
    // quantities can keep the row but do not enter the result.
    const SingleRow row(QStringLiteral("select cp.qt_saida_pendente, %1 as ESTOQUEATUAL from cad_produto cp"
                                       " where cp.id_produto = %2"
                                       " and (((cp.qt_entrada_pendente <> 0) or (cp.qt_saida_pendente > 0))"
                                       " or (%1 <> 0))")
                            .arg(estoque, sqlId(idProduto)),
                        OnTransaction::Forms);
    if (!row.found())
        return Decimal();
    // The balance may be negative: 3 in stock with 5 pending to leave gives -2.
    return row.amount(QStringLiteral("ESTOQUEATUAL")) - row.amount(QStringLiteral("QT_SAIDA_PENDENTE"));
}

Decimal RetornaSaldoArmazenadoProduto(int idProduto)
{
    // The factor weights each movement before the sum: 10 with factor 1 and 4 with factor -1 leave
    // 6. A row where either value is NULL adds nothing.
    return LeValor(QStringLiteral("select Sum(map.qt_armazena_pro * map.vl_fator_mov) from mov_armazena_pro map"
                                  " where map.id_produto = %1")
                       .arg(sqlId(idProduto)));
}

QString RetornaPastaImagens() { return shared::serverIniFolder() + QStringLiteral("Imagens/"); }
// The folder name contains accented letters, so the encoding of this source must be preserved or
// the path will no longer match the folder. As in its neighbours, the closing slash lets callers
// append a file name directly.
QString RetornaPastaSinalizacoesRisco() { return RetornaPastaImagens() + QStringLiteral("Sinalizações de Risco/"); }
QString RetornaPastaEPIs() { return RetornaPastaImagens() + QStringLiteral("EPIs/"); }

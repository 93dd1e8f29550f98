/*
 * Reads single columns of operation types, small lists and system parameters, and decides whether
 * a button may be enabled from the tag it carries. Most readers take a statement from natureza,
 * parametro or columnById and pass it to a Le function, which runs it and converts the value.
 * ControlaEstoquePrevisto works differently: it looks at one parameters dataset that
 * parametrosDataset keeps open and shares among its callers. The rights functions use no database
 * and depend on the tag having been set on the component beforehand.
 */
#include "shared/UnValoresNatureza.h"

#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"

#include <QObject>

using shared::LeFlag;
using shared::LeInteiro;
using shared::LeTexto;
using shared::LeValor;
using shared::sqlId;

namespace {

// One column of the operation type.
QString natureza(const char* column, int idNatOperacao)
{
    return shared::columnById(column, "TAB_NAT_OPERACAO", "ID_NAT_OPERACAO", idNatOperacao);
}

// One column of the parameters: the first row returned, or row 1.
QString parametro(const char* column) { return QStringLiteral("select %1 from tab_parametro").arg(QLatin1String(column)); }
QString parametroLinha1(const char* column)
{
    // Pins the read to one row; if row 1 does not exist the value falls back to 0, even where
    // parametro() would still find another row.
    return parametro(column) + QStringLiteral(" where ID_PARAMETRO = 1");
}

}  // namespace

// --- Operation types --------------------------------------------------------

bool NaturezaExportaTralvena(int id)
{
    // The other operation type readers here use the general transaction, so this one can see
    // changes pending on the forms' transaction that they do not.
    return LeFlag(natureza("st_exportar_tralvena", id), shared::OnTransaction::Forms);
}

int RetornaTipoMovEstoqueNatureza(int id) { return LeInteiro(natureza("ID_TP_MOV_ESTOQUE", id)); }
// The ST_ columns come back as raw text, not as bool. A missing type or a NULL mark gives empty
// text, so a caller testing for equality with "S" and one testing for inequality with some other
// mark can disagree on such a type.
QString NaturezaApenasProdDispVenda(int id) { return LeTexto(natureza("ST_APENAS_PROD_DISP_VENDA", id)); }
QString NaturezaApenasProdDispCompra(int id) { return LeTexto(natureza("ST_APENAS_PROD_DISP_COMPRA", id)); }
QString NaturezaVerificaPrecoZero(int id) { return LeTexto(natureza("ST_VERIFICA_PRECO_ZERO", id)); }
QString NaturezaEntreEmpresas(int id) { return LeTexto(natureza("ST_OPERACAO_ENTRE_EMPRESAS", id)); }
QString NaturezaGeraFinanceiro(int id) { return LeTexto(natureza("ST_FINANCEIRO", id)); }
// RetornaTipoMovFinancNatOperacao feeds this result into its second read; 0 stands for a type that
// is missing or has no motive.
int RetornaMotivoFinancNatOperacao(int id) { return LeInteiro(natureza("ID_MOTIVO_FINANC", id)); }
QString RetornaNatOperacaoImprimirUsoInterno(int id) { return LeTexto(natureza("ST_IMPRIMIR_USO_INTERNO", id)); }
int RetornaTipoPrecoNatOperacao(int id) { return LeInteiro(natureza("ID_TP_PRECO", id)); }
QString RetornaNatOperacaoExigirCredSuficiente(int id) { return LeTexto(natureza("ST_EXIGIR_CRED_SUFICIENTE", id)); }
QString RetornaNatOperacaoSomarICMS(int id) { return LeTexto(natureza("ST_SOMAR_ICMS", id)); }
QString RetornaNatOperacaoComissaoSupervVariaProd(int id) { return LeTexto(natureza("ST_COMISSAO_SUPERV_VARIA_PROD", id)); }
QString RetornaNatOperacaoSugerirServicoCliente(int id) { return LeTexto(natureza("ST_SUGERIR_SERVICO_CLIENTE_CALC", id)); }
QString RetornaNatOperacaoSincronizarAuvo(int id) { return LeTexto(natureza("ST_SINCRONIZAR_SISTEMA_AUVO", id)); }
int RetornaTipoTarefaAuvoNatOperacao(int id) { return LeInteiro(natureza("CD_TIPO_TAREFA_AUVO", id)); }
int RetornaUsuarioTarefaAuvoNatOperacao(int id) { return LeInteiro(natureza("CD_USUARIO_CRIA_TAREFA_AUVO", id)); }
QString RetornaNatOperacaoUsarIDOperEvento(int id) { return LeTexto(natureza("ST_USAR_ID_OPER_COM_EVENTO", id)); }
QString RetornaNatOperacaoIncluirSaldoProduto(int id) { return LeTexto(natureza("ST_INCLUIR_SALDO_PRODUTO", id)); }
QString RetornaNatOperacaoSomarFreteFOB(int id) { return LeTexto(natureza("ST_SOMAR_FRETE_FOB_FINANC", id)); }
QString RetornaNatOperacaoDeduzirICMSCustoReal(int id) { return LeTexto(natureza("ST_DEDUZIR_ICMS_CUSTO_REAL", id)); }
QString RetornaNatOperacaoDeduzirIPICustoReal(int id) { return LeTexto(natureza("ST_DEDUZIR_IPI_CUSTO_REAL", id)); }
QString RetornaNatOperacaoInformarImpostosManual(int id) { return LeTexto(natureza("ST_INFORMAR_IMPOSTOS_MANUAL", id)); }
QString RetornaNatOperacaoDeduzirICMSPrecoBase(int id) { return LeTexto(natureza("ST_DEDUZIR_ICMS_PRECO_BASE", id)); }
QString RetornaNatOperacaoDeduzirIPIPrecoBase(int id) { return LeTexto(natureza("ST_DEDUZIR_IPI_PRECO_BASE", id)); }
QString RetornaNatOperacaoUsarProdSubstituto(int id) { return LeTexto(natureza("ST_USAR_PROD_SUBSTITUTO_ESTOQUE", id)); }
QString RetornaNatOperacaoNaoCopiarRefDocOrigem(int id) { return LeTexto(natureza("ST_NAO_COPIAR_REF_DOC_ORIGEM", id)); }
QString RetornaNatOperacaoNaoCriarVinculoOrigem(int id) { return LeTexto(natureza("ST_NAO_CRIAR_VINCULO_DO_ORIGEM", id)); }
QString RetornaNatOperacaoCopiarTextoInfComplement(int id) { return LeTexto(natureza("ST_COPIAR_TEXTO_INF_COMPLEMENT", id)); }
QString RetornaCodigoInternoNatOperacao(int id) { return LeTexto(natureza("CD_INTERNO", id)); }

// Empty text has two causes that the caller cannot tell apart by the result: the type does not
// exist, or the inner join finds no class for it.
QString RetornaClasseOperacaoNatOperacao(int id)
{
    // The type's key goes as a parameter: one prepared statement for every type.
    sSQLGeral = QStringLiteral("select tco.ds_classe_operacao from tab_nat_operacao tno "
                               "inner join tab_classe_operacao tco on tco.id_classe_operacao = tno.id_classe_operacao "
                               "where tno.id_nat_operacao = :nat");
    // sSQLGeral is shared with the other readers and overwritten by them, so it has to be filled
    // right before this use and must not be relied on afterwards.
    return shared::SingleRow(sSQLGeral, shared::mainConnection().IBT_Gen, {{"nat", id}}).text();
}

// --- Small fixed lists and option tables ------------------------------------

QString RetornaDescricaoTipoMovEstoque(int id)
{
    return LeTexto(shared::columnById("DS_TP_MOV_ESTOQUE", "FIX_TP_MOV_ESTOQUE", "ID_TP_MOV_ESTOQUE", id));
}

// Maps a document model to its document type; 0 means that the model is unknown or has no type.
int RetornaTipoDocumentoModelo(int id) { return LeInteiro(shared::columnById("id_tp_documento", "fix_modelo_doc", "id_modelo_doc", id)); }
QString RetornaDescricaoTipoFrete(int id) { return LeTexto(shared::columnById("DS_TP_FRETE", "FIX_TP_FRETE", "ID_TP_FRETE", id)); }
// Gives the stored mark as text; for an unknown event it is empty, so the caller has to decide
// what that means.
QString RetornaLogEventoAtivo(int id) { return LeTexto(shared::columnById("ST_LOG_ATIVO", "FIX_LOG_EVENTO", "ID_LOG_EVENTO", id)); }

QString RetornaDescricaoOpcaoTabela(int id)
{
    return LeTexto(shared::columnById("DS_OPCAO_TABELA", "tab_opcao_tabela", "id_opcao_tabela", id));
}

// --- System parameters ------------------------------------------------------

int RetornaEmpresaPadrao() { return LeInteiro(parametro("id_empresa")); }
int RetornaDiasValidadeCredito() { return LeInteiro(parametro("qt_dias_valida_credito")); }
QString RetornaPastaEDI() { return LeTexto(parametro("nm_pasta_edi")); }
// The figure is returned as stored, with no scaling applied here.
platform::Decimal RetornaPercentualCreditoFaturamento() { return LeValor(parametro("po_credito_fat")); }
int RetornaPrazoAtualizaPreco() { return LeInteiro(parametroLinha1("PZ_ATUALIZA_PRECO")); }
int RetornaPrazoMaxAtualizaPreco() { return LeInteiro(parametroLinha1("PZ_MAX_ATUALIZA_PRECO")); }
QString RetornaNomeEmpresa() { return LeTexto(parametro("nm_empresa")); }
QString RetornaExigirCadastroEvento() { return LeTexto(parametro("ST_EXIGIR_CADASTRO_EVENTO")); }
QString RetornaExigirPagtoDiaVendaCred() { return LeTexto(parametro("ST_EXIGIR_PAGTO_DIA_VENDA_CRED")); }

// The number becomes part of a column name, which cannot be a bound parameter, so the range is
// checked before any SQL is built: 2 reads VL_FATOR_AVALIACAO_2, while 0 or 4 throws without
// running a statement.
platform::Decimal RetornaFatorAvaliacao(int n)
{
    // Only three factors exist; any other number has no column to read.
    if (n < 1 || n > 3)
        throw platform::db::DatabaseError(QStringLiteral("Column unknown: VL_FATOR_AVALIACAO_%1").arg(n));
    return LeValor(QStringLiteral("select VL_FATOR_AVALIACAO_%1 from tab_parametro").arg(n));
}

namespace shared {

// Returns a reference to one dataset that lives until the program ends. Callers share its cursor,
// so one that moves it changes what the next caller sees; the function does not rewind a dataset
// that is already open.
platform::db::Query& parametrosDataset()
{
    MainConnection& main = mainConnection();
    // Built on the first call only, with the addresses of that connection's members, so the main
    // connection object must outlive the use of the dataset.
    static platform::db::Query dataset(&main.IBDezeridi, &main.IBTransaction);
    // The database the rows were read from: a dataset left open on a
    // database the connection no longer points at is read again.
    static QString openedOn;
    // Either reason forces a fresh read: a closed dataset, or a database name other than the one
    // recorded at the last opening. Edits to the table within the same database trigger neither.
    if (!dataset.isOpen() || openedOn != main.IBDezeridi.databaseName()) {
        dataset.close();
        dataset.setSql(QStringLiteral("select * from TAB_PARAMETRO"));
        dataset.open();
        // Recorded only once open() has returned, so an opening that throws does not leave the new
        // database marked as read.
        openedOn = main.IBDezeridi.databaseName();
    }
    return dataset;
}

}  // namespace shared

// The dataset is fetched before the name is checked, so a call with any other name still opens it
// and can fail with its errors. The name comparison is case-sensitive: the same column in capitals
// gives false.
bool ControlaEstoquePrevisto(const QString& name)
{
    platform::db::Query& parametros = shared::parametrosDataset();
    if (name != QLatin1String("st_controlar_estoque_previsto"))
        return false;
    // The eof() test comes first so that no field is read when the table is empty or the shared
    // cursor has been moved past the last row; both cases give false.
    return !parametros.eof() && parametros.fieldByName(name).asString() == QLatin1String("S");
}

// --- Rights mark ------------------------------------------------------------

namespace {
// The dynamic property in which the rights check leaves a component's tag.
int tagDe(const QObject* component) { return component ? component->property("Tag").toInt() : 0; }
}  // namespace

// Exactly 1 grants the right; 0, negative and larger tags do not.
bool TagLiberado(int tag) { return tag == 1; }

// A null button, or one that never received the "Tag" property, reads as tag 0 and is therefore
// not allowed. The call inside picks the int overload.
bool TagLiberado(const QObject* button) { return TagLiberado(tagDe(button)); }

// Can only switch a button on: callers that need it disabled must do that themselves. A null
// pointer is ignored, and because an untagged button is left untouched, this can be called
// whatever state the button is in.
void HabilitaBotaoTag(QObject* button)
{
    // Any widget answers to the "enabled" property; the rule needs no widget type.
    if (button && TagLiberado(tagDe(button)))
        button->setProperty("enabled", true);
}

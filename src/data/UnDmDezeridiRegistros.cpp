// The other registers and lists of DmDezeridi: scheduled expenses,
// identified deposits, the accounting chart, cancellation motives,
// advertising channels, product demand, and the small registers and lists
// the forms of several areas bind. Statements and field declarations.

#include "data/UnDmDezeridi.h"
#include "data/UnCamposLista.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;
using platform::db::Query;

namespace {

// An edited register of the module: its statement, and the generator its
// key is drawn from at the post (none: the key is typed).
struct RegistroEditado {
    DataSet TDmDezeridi::*dados;
    const char* nome;
    const char* tabela;
    const char* sql;
    const char* gerador;
    bool cache;
};

// The registers in their declaration order. The statements name the tables
// in upper case: the update statements are generated for that table.
const RegistroEditado* registrosEditados(size_t& quantos)
{
    static const RegistroEditado lista[] = {
        {&TDmDezeridi::IBQ_DespesasProgramadas, "IBQ_DespesasProgramadas", "TAB_DESPESA_PROG",
         "select * from TAB_DESPESA_PROG order by ID_DESPESA_PROG", "GEN_TAB_DESPESA_PROG_ID", true},
        {&TDmDezeridi::IBQ_DepositoIdentificado, "IBQ_DepositoIdentificado", "MOV_DEPOSITO_IDENTIFICADO",
         "select * from MOV_DEPOSITO_IDENTIFICADO order by ID_DEPOSITO_IDENTIFICADO", "GEN_MOV_DEPOSITO_IDENT_ID", true},
        {&TDmDezeridi::IBQ_TAB_PLANO_CONTA_CONTAB, "IBQ_TAB_PLANO_CONTA_CONTAB", "TAB_PLANO_CONTA_CONTAB",
         "select * from TAB_PLANO_CONTA_CONTAB order by CD_CTA", "GEN_TAB_PLANO_CONTA_CONTAB_ID", true},
        {&TDmDezeridi::IBQ_MotivoCancelamento, "IBQ_MotivoCancelamento", "TAB_OPCAO_TABELA",
         "select ID_OPCAO_TABELA, DS_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA from TAB_OPCAO_TABELA\n"
         "where ID_TABELA = 45 order by DS_OPCAO_TABELA",
         "GEN_TAB_OPCAO_TABELA_ID", true},
        {&TDmDezeridi::IBQ_CanalDivulgacao, "IBQ_CanalDivulgacao", "TAB_CANAL_DIVULGACAO",
         "select * from TAB_CANAL_DIVULGACAO order by DS_CANAL_DIVULGACAO", "GEN_TAB_CANAL_DIVULGACAO_ID", true},
        // A product's history is read a product at a time: forms set
        // their condition before they open it.
        {&TDmDezeridi::IBQ_MovDemandaProduto, "IBQ_MovDemandaProduto", "MOV_DEMANDA_PRODUTO",
         "select * from MOV_DEMANDA_PRODUTO where 0=1", "GEN_MOV_DEMANDA_PRODUTO_ID", false},
        {&TDmDezeridi::IBQ_DemandaPrevistaProduto, "IBQ_DemandaPrevistaProduto", "MOV_DEMANDA_PREVISTA",
         "select ID_DEMANDA_PRODUTO, ID_PRODUTO, NO_MES, NO_ANO, QT_DEMANDA_PREVISTA, ID_PREVISAO_DEMANDA,\n"
         "ID_SITUACAO_PREVISAO from MOV_DEMANDA_PREVISTA where 0=1",
         "GEN_MOV_DEMANDA_PREVISTA_ID", true},
        {&TDmDezeridi::IBQ_Cidades, "IBQ_Cidades", "TAB_CIDADE", "select * from TAB_CIDADE order by NM_CIDADE",
         "GEN_TAB_CIDADE_ID", true},
        {&TDmDezeridi::IBQ_PessoaCidade, "IBQ_PessoaCidade", "CAD_PESSOA_CIDADE", "select * from CAD_PESSOA_CIDADE where 0=1",
         "GEN_CAD_PESSOA_CIDADE_ID", true},
        {&TDmDezeridi::IBQ_Usuarios, "IBQ_Usuarios", "SIS_USUARIO", nullptr, "GEN_SIS_USUARIO_ID", true},
        {&TDmDezeridi::IBQ_Modelo_Duplicata, "IBQ_Modelo_Duplicata", "FIX_MODELO_DUP",
         "select * from FIX_MODELO_DUP order by DS_MODELO_DUP", "GEN_FIX_MODELO_DUP_ID", true},
        {&TDmDezeridi::IBQ_Regiao_Venda, "IBQ_Regiao_Venda", "TAB_REGIAO_VENDA",
         "select * from TAB_REGIAO_VENDA order by NM_REGIAO_VENDA", "GEN_TAB_REGIAO_VENDA_ID", true},
        {&TDmDezeridi::IBQ_Atividade, "IBQ_Atividade", "TAB_ATIVIDADE", "select * from TAB_ATIVIDADE order by NM_ATIVIDADE",
         "GEN_TAB_ATIVIDADE_ID", true},
        {&TDmDezeridi::IBQ_Situacao, "IBQ_Situacao", "TAB_ST_PESSOA", "select * from TAB_ST_PESSOA order by DS_ST_PESSOA",
         "GEN_TAB_ST_PESSOA_ID", true},
        {&TDmDezeridi::IBQ_Finalidade_DOC, "IBQ_Finalidade_DOC", "TAB_EDI_FINALIDADE_DOC",
         "select * from TAB_EDI_FINALIDADE_DOC order by CD_EDI_FINALIDADE_DOC", "GEN_TAB_EDI_FINALIDADE_DOC_ID", false},
        {&TDmDezeridi::IBQ_Finalidade_TED, "IBQ_Finalidade_TED", "TAB_EDI_FINALIDADE_TED",
         "select * from TAB_EDI_FINALIDADE_TED order by CD_EDI_FINALIDADE_TED", "GEN_TAB_EDI_FINALIDADE_TED_ID", false},
        {&TDmDezeridi::IBQ_Grupo_Empresa, "IBQ_Grupo_Empresa", "TAB_GRUPO_EMPRESA",
         "select * from TAB_GRUPO_EMPRESA order by NM_GRUPO_EMPRESA", "GEN_TAB_GRUPO_EMPRESA_ID", true},
        {&TDmDezeridi::IBQ_Pais, "IBQ_Pais", "TAB_PAIS", "select * from TAB_PAIS order by NM_PAIS", "GEN_TAB_PAIS_ID", true},
        {&TDmDezeridi::IBQ_TabelaFaixaPreco, "IBQ_TabelaFaixaPreco", "TAB_FAIXA_PRECO",
         "select * from TAB_FAIXA_PRECO order by ID_PRODUTO, VL_FAIXA_PRECO", "GEN_TAB_FAIXA_PRECO_ID", true},
        {&TDmDezeridi::IBQ_TabelaFrete, "IBQ_TabelaFrete", "TAB_FRETE", "select * from TAB_FRETE", "GEN_TAB_FRETE_ID", true},
        {&TDmDezeridi::IBQ_DepositoRecebido, "IBQ_DepositoRecebido", "MOV_DEPOSITO_RECEBIDO",
         "select * from MOV_DEPOSITO_RECEBIDO order by DT_DEPOSITO desc, ID_DEPOSITO_RECEBIDO", "GEN_MOV_DEPOSITO_RECEBIDO_ID",
         true},
        {&TDmDezeridi::IBQ_InscricaoEstadualEmpresa, "IBQ_InscricaoEstadualEmpresa", "TAB_IE_ST",
         "select * from TAB_IE_ST where ID_NOSSA_EMPRESA = :idEmpresa order by SG_ESTADO", "GEN_TAB_IE_ST_ID", true},
        {&TDmDezeridi::IBQ_TipoEstoque, "IBQ_TipoEstoque", "TAB_TP_ESTOQUE", "select * from TAB_TP_ESTOQUE order by DS_TP_ESTOQUE",
         "GEN_TAB_TP_ESTOQUE_ID", true},
        {&TDmDezeridi::IBQ_ModalidadeTransporte, "IBQ_ModalidadeTransporte", "TAB_MODALIDADE_TRANSPORTE",
         "select * from TAB_MODALIDADE_TRANSPORTE order by NM_MODALIDADE", "GEN_TAB_MODALIDADE_TRANSP_ID", true},
        {&TDmDezeridi::IBQ_ModoSolicitacao, "IBQ_ModoSolicitacao", "FIX_SOLICITACAO",
         "select * from FIX_SOLICITACAO order by DS_SOLICITACAO", "GEN_FIX_SOLICITACAO_ID", true},
    };
    quantos = sizeof(lista) / sizeof(lista[0]);
    return lista;
}

// The users without the password hash: a grid never shows it and a save
// here never writes it (the users register keeps it).
QString sqlUsuariosSemSenha()
{
    QStringList colunas;
    platform::db::Rows probe =
        platform::db::open(shared::mainConnection().IBTransaction, QStringLiteral("select * from SIS_USUARIO where 0=1"));
    for (const auto& c : probe.query().columns())
        if (c.name.compare(QLatin1String("DS_SENHA"), Qt::CaseInsensitive) != 0)
            colunas << c.name;
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from SIS_USUARIO order by NM_USUARIO");
}


void exigeCamposRegistro(DataSet& ds, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        ds.fieldDef(QString::fromLatin1(c)).required = true;
}

void rotuloCampoRegistro(DataSet& ds, const char* campo, const char* texto)
{
    ds.fieldDef(QString::fromLatin1(campo)).displayLabel = QString::fromUtf8(texto);
}

void campoCalculadoDemanda(DataSet& ds, const char* nome, FieldType tipo, int casas)
{
    FieldDef def;
    def.name = QString::fromLatin1(nome);
    def.kind = FieldKind::Calculated;
    def.type = tipo;
    if (tipo == FieldType::Numeric) {
        def.precision = 18;
        def.scale = casas;
        def.displayFormat = casas == 2 ? QStringLiteral("###,##0.00") : QStringLiteral("###,##0.000");
    }
    ds.addField(def);
}

}  // namespace

void TDmDezeridi::PreparaRegistros()
{
    auto& c = shared::mainConnection();
    size_t quantos = 0;
    const RegistroEditado* lista = registrosEditados(quantos);
    for (size_t i = 0; i < quantos; ++i) {
        const RegistroEditado& r = lista[i];
        DataSet& ds = this->*r.dados;
        ds.setDatabase(&c.IBDezeridi);
        ds.setTransaction(&c.IBTransaction);
        ds.objectName = QString::fromLatin1(r.nome);
        ds.cachedUpdates = r.cache;
        // The users' statement leaves out a column, read from the catalogue
        // once the connection is there.
        if (r.sql)
            ds.setSql(QString::fromLatin1(r.sql));
        if (r.gerador)
            ds.setGenerator({QString::fromLatin1(r.gerador), {}, 1, DataSet::GeneratorApply::OnPost});
    }

    auto preparaListaRegistros = [&c](Query& q, const char* sql) {
        q.setDatabase(&c.IBDezeridi);
        q.setTransaction(&c.IBTransaction);
        q.setSql(QString::fromUtf8(sql));
    };
    preparaListaRegistros(IBQ_CidadesAux, "select * from TAB_CIDADE order by NM_CIDADE");
    preparaListaRegistros(IBQ_ConsultaPessoaCidade,
           "select pc.ID_PESSOA_CIDADE, pc.ID_CIDADE, c.NM_CIDADE, c.SG_ESTADO from CAD_PESSOA_CIDADE pc\n"
           "join TAB_CIDADE c on c.ID_CIDADE = pc.ID_CIDADE where pc.ID_PESSOA = :idPessoa order by c.NM_CIDADE");
    preparaListaRegistros(IBQ_ConsultaCidadePessoa,
           "select pc.ID_PESSOA_CIDADE, pc.ID_PESSOA, p.CD_PESSOA, p.NM_PESQUISA from CAD_PESSOA_CIDADE pc\n"
           "join CAD_PESSOA p on p.ID_PESSOA = pc.ID_PESSOA where pc.ID_CIDADE = :idCidade order by p.NM_PESQUISA");
    preparaListaRegistros(IBQ_Fabrica, "select NM_PESQUISA, NM_PESSOA, ID_PESSOA from CAD_PESSOA where CT_EMPRESA = 'S' order by NM_PESQUISA");
    preparaListaRegistros(IBQ_Remetente_Destinatario, "select * from CAD_PESSOA order by NM_PESSOA");
    preparaListaRegistros(IBQ_Remetente_Destinatario_Enderecos, "select * from CAD_END_PESSOA where ID_PESSOA = :id_pessoa order by ID_END_PESSOA");
    preparaListaRegistros(IBQEnderecos, "select * from CAD_END_PESSOA");
    // Store credit taken (receivables) and given (payables) in each own
    // company: what the firm owes the person, through the payment forms
    // whose NF-e means is the store credit.
    preparaListaRegistros(IBQ_SaldoProgramaFidelidadePessoa,
           "select e.ID_PESSOA as ID_EMPRESA, e.NM_PESQUISA,\n"
           "coalesce((select -sum(f.VL_BAIXA * (2 * f.ID_TP_MOV_FINANC - 3)) from MOV_FINANCEIRO f\n"
           "  join FIX_TP_PAGTO tp on tp.ID_TP_PAGTO = f.ID_TP_PAGTO\n"
           "  where f.ID_PESSOA = :iidPessoa and f.ID_EMPRESA = e.ID_PESSOA and f.ID_TP_MOV_FINANC in (1, 2)\n"
           "    and f.DT_BAIXA is not null and tp.ID_TP_PAGTO_NFE = -454), 0) as VL_SALDO\n"
           "from CAD_PESSOA e where e.CT_EMPRESA = 'S' order by e.NM_PESQUISA");
    preparaListaRegistros(IBQ_SIS_GR_USUARIO, "select * from SIS_GR_USUARIO order by NM_GR_USUARIO");
    preparaListaRegistros(IBQ_TipoDocumento, "select * from FIX_TP_DOCUMENTO order by ID_TP_DOCUMENTO");
}

void TDmDezeridi::DeclaraCamposRegistros()
{
    size_t quantos = 0;
    const RegistroEditado* lista = registrosEditados(quantos);
    for (size_t i = 0; i < quantos; ++i) {
        const RegistroEditado& r = lista[i];
        DataSet& ds = this->*r.dados;
        const QString tabela = QString::fromLatin1(r.tabela);
        if (&ds == &IBQ_Usuarios) {
            const QString sql = sqlUsuariosSemSenha();
            ds.setSql(sql);
            data::declareTableFields(ds, tabela, sql + QStringLiteral(" rows 1"));
        } else if (&ds == &IBQ_MotivoCancelamento || &ds == &IBQ_DemandaPrevistaProduto) {
            // Only the columns the statement names.
            data::declareTableFields(ds, tabela, ds.sql().join(QLatin1Char('\n')) + QStringLiteral(" rows 1"));
        } else {
            data::declareTableFields(ds, tabela);
        }
        if (r.gerador) {
            auto g = ds.generator();
            g.field = ds.fieldDefs().front().name;
            ds.setGenerator(g);
        }
    }

    exigeCamposRegistro(IBQ_Modelo_Duplicata, {"CD_MODELO_DUP", "DS_MODELO_DUP"});
    rotuloCampoRegistro(IBQ_Modelo_Duplicata, "CD_MODELO_DUP", "Código do Modelo");
    rotuloCampoRegistro(IBQ_Modelo_Duplicata, "DS_MODELO_DUP", "Descrição do Modelo");
    DeclaraCamposModeloImpressao(IBQ_Modelo_Duplicata);
    exigeCamposRegistro(IBQ_DespesasProgramadas, {"ID_EMPRESA", "ID_MOTIVO_FINANC", "VL_DESPESA", "ID_TP_PROGRAMA", "DT_INICIAL", "ST_ATIVO"});
    rotuloCampoRegistro(IBQ_DespesasProgramadas, "ID_MOTIVO_FINANC", "Motivo");
    exigeCamposRegistro(IBQ_DepositoIdentificado, {"ID_PESSOA", "VL_DEPOSITAR", "DT_VALIDADE", "CD_DEPOSITO_INICIAL"});
    exigeCamposRegistro(IBQ_TAB_PLANO_CONTA_CONTAB, {"CD_NAT_CC", "CD_IND_CTA", "NO_NIVEL_CTA", "CD_CTA", "NM_CTA"});
    rotuloCampoRegistro(IBQ_MotivoCancelamento, "DS_OPCAO_TABELA", "Motivo do Cancelamento");
    exigeCamposRegistro(IBQ_CanalDivulgacao, {"DS_CANAL_DIVULGACAO", "ST_ATIVO"});
    exigeCamposRegistro(IBQ_MovDemandaProduto, {"NO_MES", "NO_ANO"});
    exigeCamposRegistro(IBQ_ModalidadeTransporte, {"NM_MODALIDADE", "ID_TRANSPORTADOR", "CD_PREFIXO", "NO_PROXIMO_NUMERO", "CD_SUFIXO"});
    rotuloCampoRegistro(IBQ_ModalidadeTransporte, "NM_MODALIDADE", "Nome da Modalidade");
    rotuloCampoRegistro(IBQ_ModalidadeTransporte, "ID_TRANSPORTADOR", "Transportador");
    rotuloCampoRegistro(IBQ_ModalidadeTransporte, "CD_PREFIXO", "Prefixo");
    rotuloCampoRegistro(IBQ_ModalidadeTransporte, "NO_PROXIMO_NUMERO", "Próximo Nº");
    rotuloCampoRegistro(IBQ_ModalidadeTransporte, "CD_SUFIXO", "Sufixo");
    rotuloCampoRegistro(IBQ_ModalidadeTransporte, "NO_MAXIMO", "Nº Máximo");
    // The grid names the carrier, where the row keeps its key.
    data::declaraCamposLista(IBQ_ModalidadeTransporte, {{"NM_TRANSPORTADOR", "ID_TRANSPORTADOR", "IBQ_Transportador"}});
    IBQ_ModalidadeTransporte.showFields({{QStringLiteral("NM_MODALIDADE"), QStringLiteral("Nome da Modalidade")},
                                         {QStringLiteral("NM_TRANSPORTADOR"), QStringLiteral("Transportador")},
                                         {QStringLiteral("CD_PREFIXO"), QStringLiteral("Prefixo")},
                                         {QStringLiteral("CD_SUFIXO"), QStringLiteral("Sufixo")},
                                         {QStringLiteral("NO_PROXIMO_NUMERO"), QStringLiteral("Próximo Nº")},
                                         {QStringLiteral("NO_MAXIMO"), QStringLiteral("Nº Máximo")}});
    // The reasons' grid shows the reason only: the list number and the code are fixed.
    for (const char* c : {"ID_TABELA", "CD_OPCAO_TABELA"})
        IBQ_MotivoCancelamento.fieldDef(QString::fromLatin1(c)).visible = false;
    exigeCamposRegistro(IBQ_ModoSolicitacao, {"DS_SOLICITACAO"});
    exigeCamposRegistro(IBQ_Cidades, {"NM_CIDADE", "SG_ESTADO"});
    exigeCamposRegistro(IBQ_Pais, {"NM_PAIS"});
    exigeCamposRegistro(IBQ_Regiao_Venda, {"NM_REGIAO_VENDA"});
    exigeCamposRegistro(IBQ_Situacao, {"DS_ST_PESSOA"});
    exigeCamposRegistro(IBQ_Grupo_Empresa, {"NM_GRUPO_EMPRESA"});
    rotuloCampoRegistro(IBQ_ModoSolicitacao, "DS_SOLICITACAO", "Modo de Solicitação");
    rotuloCampoRegistro(IBQ_TabelaFrete, "DS_FRETE", "Descrição do Frete:");
    rotuloCampoRegistro(IBQ_TabelaFrete, "VL_FRETE", "Valor do Frete:");
    IBQ_TabelaFrete.fieldDef(QStringLiteral("VL_FRETE")).displayFormat = QStringLiteral("###,##0.00");

    auto& d = IBQ_MovDemandaProduto;
    campoCalculadoDemanda(d, "QT_VENDA_VAREJO", FieldType::Numeric, 3);
    campoCalculadoDemanda(d, "QT_OPERACAO_VAREJO", FieldType::Integer, 0);
    campoCalculadoDemanda(d, "VL_MEDIA_VAREJO", FieldType::Numeric, 3);
    campoCalculadoDemanda(d, "VL_MEDIA_ATACADO", FieldType::Numeric, 3);
    campoCalculadoDemanda(d, "VL_PRECO_MEDIO", FieldType::Numeric, 2);
    campoCalculadoDemanda(d, "QT_VENDAS_NORMAIS", FieldType::Numeric, 3);
    campoCalculadoDemanda(d, "QT_DIAS_COM_ESTOQUE", FieldType::Integer, 0);
    campoCalculadoDemanda(d, "VL_CUSTO_MEDIO_VENDA", FieldType::Numeric, 2);
    // The history's grid: the month's sales, losses and demand; the averages
    // and the figures worked out from them stay on the record page.
    const std::pair<const char*, const char*> historico[] = {
        {"ID_PRODUTO", "Produto"},
        {"NO_MES", "Mês"},
        {"NO_ANO", "Ano"},
        {"QT_OPERACAO_VENDA", "Qtde de Operações de Venda"},
        {"QT_OPERACAO_VENDA_ATACADO", "Qtde de Operações de Venda Atacado"},
        {"QT_VENDA", "Qtde Vendida"},
        {"QT_VENDA_ATACADO", "Qtde Vendida Atacado"},
        {"VL_VENDA", "Valor das Vendas"},
        {"QT_VENDA_ATIPICA", "Qtde Vendas Atípicas"},
        {"QT_PERDA", "Qtde Perda Lançada"},
        {"QT_DIAS_ZERADO", "Qtde Dias Sem Estoque"},
        {"QT_VENDA_PERDIDA", "Qtde Vendas Perdidas"},
        {"QT_PERDA_ESTOQUE", "Qtde Perda Considerada"},
        {"QT_DEMANDA_CONSIDERADA", "Qtde Demanda Considerada"},
        {"VL_CMV", "CMV"},
    };
    for (const auto& [campo, texto] : historico)
        rotuloCampoRegistro(d, campo, texto);
    for (const char* c : {"QT_VENDA_VAREJO", "QT_OPERACAO_VAREJO", "VL_MEDIA_VAREJO", "VL_MEDIA_ATACADO", "VL_PRECO_MEDIO",
                          "QT_VENDAS_NORMAIS", "QT_DIAS_COM_ESTOQUE", "VL_CUSTO_MEDIO_VENDA"})
        d.fieldDef(QString::fromLatin1(c)).visible = false;
    auto& previsao = IBQ_DemandaPrevistaProduto;
    rotuloCampoRegistro(previsao, "ID_PRODUTO", "Produto");
    rotuloCampoRegistro(previsao, "NO_MES", "Mês");
    rotuloCampoRegistro(previsao, "NO_ANO", "Ano");
    rotuloCampoRegistro(previsao, "QT_DEMANDA_PREVISTA", "Demanda Prevista");
    rotuloCampoRegistro(previsao, "ID_PREVISAO_DEMANDA", "Método de Previsão");
    rotuloCampoRegistro(previsao, "ID_SITUACAO_PREVISAO", "Situação do Cálculo");
}

#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <initializer_list>
#include <utility>

// The data module of the registers: the person with its addresses and
// contacts, and the module's work queries. Its datasets run on the main
// connection's IBTransaction; the rules of each dataset are attached by the
// area that owns them (the person rules by src/people), so the module itself
// holds declarations only.

namespace data {

// Declares every column of a table as a persistent data field of the
// dataset, in the table's column order, with its type, size, scale and
// origin "TABLE"."COLUMN" read from the database's catalogue; the first
// column (the key) is hidden. The update statements are generated from these
// declarations.
void declareTableFields(platform::db::DataSet& dataSet, const QString& table);
// The same for the columns a statement over the table returns (a register
// that leaves a column out, or adds the table's own joins): each column's
// origin is `table`.
void declareTableFields(platform::db::DataSet& dataSet, const QString& table, const QString& sql);
// Titles the fields ({field, title}) and chooses a grid's columns without
// moving a field: the fields of `grade` show under their titles in the
// fields' own order and every other field is hidden; those of `foraDaGrade`
// take their titles too (the search and the sort offer titled fields).
using TitulosCampos = std::initializer_list<std::pair<const char*, const char*>>;
void titulaCampos(platform::db::DataSet& dataSet, TitulosCampos grade, TitulosCampos foraDaGrade);

}  // namespace data

class TDmDezeridi {
public:
    // Builds the datasets on the main connection (closed); their fields are
    // declared at once when the connection is attached, else by
    // DeclaraCampos once it is (the main window attaches it at its show).
    TDmDezeridi();
    // Declares the datasets' fields from the catalogue; does nothing the
    // second time.
    void DeclaraCampos();
    TDmDezeridi(const TDmDezeridi&) = delete;
    TDmDezeridi& operator=(const TDmDezeridi&) = delete;

    // The persons (cad_pessoa), their addresses (cad_end_pessoa) and
    // contacts (cad_contato_pessoa): cached updates, keys given by the
    // register's save. Forms set their statements (keeping the columns)
    // before they open them.
    platform::db::DataSet IBQ_Pessoas;
    platform::db::DataSet IBQ_EnderecosPessoas;
    platform::db::DataSet IBQ_FonesContatos;

    // Work queries of the handlers, on IBTransaction.
    platform::db::Query IBQ_Gen;
    platform::db::Query QrAux;
    platform::db::Query IBQ_VerificaStatus;
    platform::db::Query IBQ_PesquisaCodigoPessoa;
    // The next person code (SP_GEN_CAD_PESSOA_CD_PESSOA, output ID).
    platform::db::StoredProc IBS_GEN_CD_PESSOA;
    // The change-log list of the current row (params idTabela, id, idUsuario).
    platform::db::Query qr_evento;

    // Reloads qr_evento for a logged table, record and user.
    void CarregaEventos(int idTabela, int id, int idUsuario);

    // --- system parameters and print models ---------------------------------
    // The parameters row (tab_parametro, ID_PARAMETRO = 1), cached updates;
    // its save rules are attached by InstalaRegrasParametros.
    platform::db::DataSet IBQ_Parametros;
    // The print models (fix_modelo_doc) by description, with the family name,
    // the document kind and the printer type's name (TipoImpressora); and the
    // printer families (fix_impressora) by name.
    platform::db::DataSet IBQ_Modelo_Documento;
    platform::db::DataSet IBQ_Impressora;
    // The lists behind the models' lookups: families and document kinds.
    platform::db::Query IBQ_ImpressoraLookup;
    platform::db::Query IBQ_TP_Documento;

    // --- operation types and fiscal rules -----------------------------------
    // Operation types (tab_nat_operacao) by internal description, the entry
    // types (stock movement 1), operation kinds (fix_tp_operacao) and the
    // conversions of suppliers' natures and CFOPs; cached updates, rules
    // attached by commercial::InstalaRegrasNatureza.
    platform::db::DataSet IBQ_Nat_Operacao;
    platform::db::Query IBQ_OperacaoEntrada;
    platform::db::DataSet IBQ_Fix_TP_Operacao;
    platform::db::DataSet IBQ_Conversao_Natureza;
    platform::db::DataSet IBQ_Converte_Cfop;
    // Operation classes (tab_classe_operacao) by description; keys from
    // GEN_TAB_CLASSE_OPERACAO_ID at the post.
    platform::db::DataSet IBQ_Classe_Operacao;
    // Header and footer images the operation-type form chose for the row.
    QString gCaminhoCabecalho;
    QString gCaminhoRodape;
    // ICMS groups, rule bodies and group rules, the IBS/CBS rules, the states
    // with their tax data and kinds, and the NCM classifications; rules
    // attached by fiscal::InstalaRegrasICMS.
    platform::db::DataSet IBQ_Grupo_ICMS;
    platform::db::DataSet IBQ_Regra_ICMS;
    platform::db::DataSet IBQ_Regra_Grupo;
    platform::db::Query IBQ_INDEX_REGRA_GRUPO;  // the group rules' duplicate check
    platform::db::DataSet IBQ_GrupoProdutoIBS_CBS;
    platform::db::DataSet IBQ_Estado;
    platform::db::Query IBQ_ST_Estado;
    platform::db::DataSet IBQ_ClassificacaoNCM;

    // --- commission settings and adjustments --------------------------------
    // The manual commission adjustments (mov_acerto_comissao) with the lists
    // behind their lookups (sellers, own companies); the commissions by
    // payment condition, the price-band tables and their rows, the
    // commissions per seller and manufacturer, the escalated tables and their
    // bands, the monthly escalated results (newest first, written at once),
    // the commission movements (opened empty) and their read-only list, and
    // the ways of suggesting a commission (written at once). Rules attached
    // by finance::InstalaRegrasComissao; an adjustment's delete statement
    // removes its movements with it.
    platform::db::DataSet IBQ_AcertoComissao;
    platform::db::Query IBQ_Representante;
    platform::db::Query IBQ_Empresa;
    platform::db::DataSet IBQ_Comissao_Cond_Pagto;
    platform::db::DataSet IBQ_Comissao_Vendedor;
    platform::db::DataSet IBQ_ComissaoTabela;
    platform::db::DataSet IBQ_TAB_COMISSAO_POR_VENDEDOR;
    platform::db::DataSet IBQ_TAB_COMISSAO_ESCALONAMENTO;
    platform::db::DataSet IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX;
    platform::db::DataSet IBQ_MOV_COMISSAO_ESCALONAMENTO;
    platform::db::DataSet IBQ_MovComissao;
    platform::db::DataSet IBQ_ConsultaComissaoGerada;
    platform::db::DataSet IBQ_Sugerir_Comissao;
    // --- payment plans and payment forms ------------------------------------
    // Payment plans (tab_plano_pagto) by name and payment forms
    // (fix_tp_pagto) by description, cached updates; the forms' calculated
    // calcGravaDataExtrato. Rules attached by finance::InstalaRegrasPagamento.
    platform::db::DataSet IBQ_PlanoPagamento;
    platform::db::DataSet IBQ_FormaPagamento;

    // --- document numbering and NF-e number voiding --------------------------
    // The next number of each printed document per own company, print model
    // and series (tab_num_documento, with the company's name and the model's
    // description and code read with the row), and the requests to void
    // skipped NF-e numbers (mov_nfe_inutil, newest first) with the NF-e
    // environments behind their lookup (own companies: IBQ_Empresa). Cached
    // updates, keys from generators; rules attached by
    // data::InstalaRegrasNumeracao.
    platform::db::DataSet IBQ_Num_Documento;
    platform::db::DataSet IBQ_InutilizacaoNumeracaoNfe;
    platform::db::Query IBQ_AmbienteNFeInutil;
    // The print models as the numbering rows name them (description and
    // code); the numbering register reopens it as it is activated.
    platform::db::Query IBQ_ModeloDocNumeracao;

    // --- other registers and lists ----------------------------------------
    // Scheduled expenses (tab_despesa_prog), identified deposits
    // (mov_deposito_identificado) and the accounting chart
    // (TAB_PLANO_CONTA_CONTAB): rules attached by
    // finance::InstalaRegrasRegistrosFinanceiros. Cancellation motives
    // (tab_opcao_tabela rows of list 45) and advertising channels
    // (tab_canal_divulgacao): commercial::InstalaRegrasMotivosCanais. A
    // product's monthly demand history (mov_demanda_produto, written at once,
    // with its calculated averages) and forecast (mov_demanda_prevista):
    // products::InstalaRegrasDemanda. All cached unless said otherwise; keys
    // from each table's generator at the post.
    platform::db::DataSet IBQ_DespesasProgramadas;
    platform::db::DataSet IBQ_DepositoIdentificado;
    platform::db::DataSet IBQ_TAB_PLANO_CONTA_CONTAB;
    platform::db::DataSet IBQ_MotivoCancelamento;
    platform::db::DataSet IBQ_CanalDivulgacao;
    platform::db::DataSet IBQ_MovDemandaProduto;
    platform::db::DataSet IBQ_DemandaPrevistaProduto;
    // Registers without rules, edited through the record toolbar: cities by
    // name, the cities a person serves (opened empty), users by name (the
    // password hash hidden and never written), duplicata models, sales
    // regions, activities, person situations, DOC and TED purposes (written
    // at once), company groups, countries, price bands, freight tables,
    // received deposits, the substitute state registrations of own company
    // :idEmpresa, stock types, transport modalities and request modes.
    platform::db::DataSet IBQ_Cidades;
    platform::db::DataSet IBQ_PessoaCidade;
    platform::db::DataSet IBQ_Usuarios;
    platform::db::DataSet IBQ_Modelo_Duplicata;
    platform::db::DataSet IBQ_Regiao_Venda;
    platform::db::DataSet IBQ_Atividade;
    platform::db::DataSet IBQ_Situacao;
    platform::db::DataSet IBQ_Finalidade_DOC;
    platform::db::DataSet IBQ_Finalidade_TED;
    platform::db::DataSet IBQ_Grupo_Empresa;
    platform::db::DataSet IBQ_Pais;
    platform::db::DataSet IBQ_TabelaFaixaPreco;
    platform::db::DataSet IBQ_TabelaFrete;
    platform::db::DataSet IBQ_DepositoRecebido;
    platform::db::DataSet IBQ_InscricaoEstadualEmpresa;
    platform::db::DataSet IBQ_TipoEstoque;
    platform::db::DataSet IBQ_ModalidadeTransporte;
    platform::db::DataSet IBQ_ModoSolicitacao;
    // Read-only lists: cities by name; the cities of :idPessoa and the
    // persons of :idCidade; own companies (short name, name, key); all
    // persons by name and the addresses of :id_pessoa; all addresses; the
    // loyalty balance of :iidPessoa in each own company; user groups;
    // document kinds.
    platform::db::Query IBQ_CidadesAux;
    platform::db::Query IBQ_ConsultaPessoaCidade;
    platform::db::Query IBQ_ConsultaCidadePessoa;
    platform::db::Query IBQ_Fabrica;
    platform::db::Query IBQ_Remetente_Destinatario;
    platform::db::Query IBQ_Remetente_Destinatario_Enderecos;
    platform::db::Query IBQEnderecos;
    platform::db::Query IBQ_SaldoProgramaFidelidadePessoa;
    platform::db::Query IBQ_SIS_GR_USUARIO;
    platform::db::Query IBQ_TipoDocumento;

    // --- tasks, occurrences and internal mail --------------------------------
    // The task agenda (tab_tarefa, newest first; keys from GEN_TAB_TAREFA_ID
    // at the post) with the change log of one task, the four levels of
    // follow-up actions, the task types, the occurrences (mov_ocorrencia with
    // the situation's, motive's, person's, product's and user's names, read
    // only), the occurrence situations (list 63) and motives (list 64) of
    // tab_opcao_tabela, the internal messages of one user and the one
    // message printed, with the users (IBQ_Usuarios, above) the mail lists by access name. Rules
    // attached by people::InstalaRegrasTarefas.
    platform::db::DataSet IBQ_AgendaTarefas;
    platform::db::Query IBQ_AgendaTarefasEvento;
    platform::db::DataSet IBQ_AcaoTarefa;
    platform::db::DataSet IBQ_ResultadoTarefa;
    platform::db::DataSet IBQ_AcaoTarefa_3;
    platform::db::DataSet IBQ_AcaoTarefa_4;
    platform::db::DataSet IBQ_CadastroTipoTarefa;
    platform::db::DataSet IBQ_RegistroOcorrencias;
    platform::db::DataSet IBQ_SituacaoOcorrencia;
    platform::db::DataSet IBQ_MotivoOcorrencia;
    platform::db::DataSet IBQ_Pes_Ocorrencias;
    platform::db::DataSet IBQ_CorreioInterno;
    platform::db::Query IBQ_COMUNICACAO;
    // The statement of the occurrences with the names shown beside them; a
    // list adds its condition and order after it.
    static QString SqlBaseOcorrencias();
    // The messages of one user (SP_CORREIO_INTERNO): list 0 all he sent or
    // received, 1 his unread ones, 2 those he received, 3 those he sent. A
    // search or "Todos" keeps the user's messages, since the condition is
    // in the procedure's arguments.
    static QString SqlBaseCorreio(int idUsuario, int lista = 0);
    void PreparaTarefas();
    void DeclaraCamposTarefas();

    // --- spreadsheet models -------------------------------------------------
    // The spreadsheet models (tab_relatorio) by name, cached updates; keys
    // from GEN_TAB_RELATORIO_ID at the post. Rules attached by
    // reports::InstalaRegrasTabelaRelatorio.
    platform::db::DataSet IBQ_TabelaRelatorio;
    // The users by name, behind the model's creator (lkUsuario).
    platform::db::Query IBQ_UsuarioRelatorio;

private:
    void PreparaNumeracao();
    void DeclaraCamposNumeracao();
    void PreparaRegistros();
    void DeclaraCamposRegistros();
    void PreparaPagamento();
    void DeclaraCamposPagamento();
    void PreparaParametrosModelos();
    void DeclaraCamposParametrosModelos();
    void DeclaraCamposModeloImpressao(platform::db::DataSet& modelos);
    void PreparaNaturezasRegrasFiscais();
    void DeclaraCamposNaturezasRegrasFiscais();
    void PreparaComissoes();
    void DeclaraCamposComissoes();
    void PreparaClasseOperacao();
    void DeclaraCamposClasseOperacao();
    void PreparaRelatorios();
    void DeclaraCamposRelatorios();
    bool declarados_ = false;
};

// The one instance, created by the program after the main window (null
// before and after).
extern TDmDezeridi* DmDezeridi;

#include "people/UnRegrasPessoa.h"
#include "shared/UnDatas.h"
#include "platform/db/Campos.h"

#include "people/UnDocumentosPessoa.h"
#include "people/UnExcluirPessoasDuplicadas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnAuxiliares.h"
#include "shared/UnLog.h"
#include "shared/UnValidaDocumento.h"
#include "shared/UnValoresPessoa.h"

#include <QDateTime>
#include <algorithm>
#include <utility>
#include <vector>

using platform::ui::refuse;

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Params;
using platform::db::Transaction;
using platform::ui::Icon;

namespace people {

namespace {

TelaCadastroPessoas* g_telaCadastroPessoas = nullptr;
TelaContatos* g_contatos = nullptr;
std::function<QString()> g_restricao;

TelaCadastroPessoas& telaCadastroPessoas()
{
    static TelaCadastroPessoas semTela;
    return g_telaCadastroPessoas ? *g_telaCadastroPessoas : semTela;
}

QString antigo(const DataSet& ds, const char* campo) { return ds.oldValue(QString::fromLatin1(campo)).toString(); }

// The forms' transaction, on which the rules read and the save writes.
Transaction& transacaoCadastro() { return shared::mainConnection().IBTransaction; }

struct Restricao {
    bool ativa = false;
    bool vendedor = false;
    int pessoa = 0;
};

Restricao restricaoUsuario()
{
    Restricao r;
    const int usuario = shared::logUser();
    r.ativa = PermiteAlterarClienteVendedor(usuario);
    if (r.ativa) {
        r.vendedor = VerificaUsuarioRepresentante(usuario);
        r.pessoa = RetornaPessoaUsuario(usuario);
    }
    return r;
}

const QString kSoVendedor = QStringLiteral(
    "Ação não permitida. As configurações do seu usuário são exclusivas para a categoria Vendedor.");

// --- one flagged row per person -------------------------------------------

struct Flag {
    const char* coluna;
    bool inicialS;
    const char* pergunta;
};

const Flag kFlagsEndereco[] = {
    {"ST_FATURA", true, "Já existe um endereço de faturamento. Alterar para este endereço ?"},
    {"ST_ENTREGA", true, "Já existe um endereço de entrega. Alterar para este endereço ?"},
    {"ST_COBRANCA", true, "Já existe um endereço de cobrança. Alterar para este endereço ?"},
};
const Flag kFlagsContato[] = {
    {"ST_EMAIL_NFE", true, "Já existe um Email para NFe. Alterar para este Contato ?"},
    {"ST_EMAIL_COMISSAO", true, "Já existe um Email para Outros Documentos. Alterar para este Contato ?"},
    {"ST_FONE_PRINCIPAL", true, "Já existe um Fone Principal. Alterar para este Contato ?"},
    {"ST_FAX_PRINCIPAL", true, "Já existe um Fone 2. Alterar para este ?"},
    {"ST_EMAIL_PRINCIPAL", true, "Já existe um Email Principal. Alterar para este Contato ?"},
    {"ST_CONTATO_COBRANCA", true, "Já existe um Contato Cobranca. Alterar para este Contato ?"},
    {"ST_RECEBEDOR_ENTREGA", false, "Já existe um Recebedor para Entrega. Alterar para este Contato ?"},
    {"ST_CONTATO_COMERCIAL", true, "Já existe um Contato Comercial. Alterar para este Contato ?"},
};

struct Detalhe {
    const char* tabela;
    const char* chave;
};
const Detalhe kEndereco{"CAD_END_PESSOA", "ID_END_PESSOA"};
const Detalhe kContato{"CAD_CONTATO_PESSOA", "ID_CONTATO_PESSOA"};

// Stored rows of the person with the flag, other than the row given (0: none).
int contaFlag(Transaction& tr, const Detalhe& d, const char* coluna, int pessoa, int exceto)
{
    QString sql = QStringLiteral("select count(*) from %1 where %2 = 'S' and id_pessoa = :pessoa")
                      .arg(QString::fromLatin1(d.tabela), QString::fromLatin1(coluna));
    Params v{{QStringLiteral("pessoa"), pessoa}};
    if (exceto != 0) {
        sql += QStringLiteral(" and %1 <> :exceto").arg(QString::fromLatin1(d.chave));
        v.emplace_back(QStringLiteral("exceto"), exceto);
    }
    return platform::db::scalarOr<int>(tr, sql, v, 0);
}

// The post half: a row that takes a flag another stored row holds asks; No
// gives the flag up. The other rows are cleared by the save (SalvaPessoa),
// inside its unit of work, so a refused or abandoned save leaves them.
void verificaFlag(DataSet& ds, Transaction& tr, const Detalhe& d, const Flag& f)
{
    if (txt(ds, f.coluna) != QLatin1String("S"))
        return;
    const int pessoa = inteiro(ds, "ID_PESSOA");
    const int linha = inteiro(ds, d.chave);
    if (contaFlag(tr, d, f.coluna, pessoa, linha == 0 ? -1 : linha) < 1)
        return;
    if (!platform::ui::askYesNo(QString::fromUtf8(f.pergunta)))
        poe(ds, f.coluna, QStringLiteral("N"));
}

// Clears, in the stored rows of each person of the dataset's pending rows,
// the flags those rows hold.
template <std::size_t N>
void limpaFlags(DataSet& ds, Transaction& tr, const Detalhe& d, const Flag (&flags)[N])
{
    if (!ds.active())
        return;
    const int atual = ds.currentRow();
    for (int row = 0; row < ds.recordCount(); ++row) {
        ds.moveTo(row);
        const auto status = ds.updateStatus();
        if (status != platform::db::UpdateStatus::Inserted && status != platform::db::UpdateStatus::Modified)
            continue;
        for (const Flag& f : flags) {
            if (txt(ds, f.coluna) != QLatin1String("S"))
                continue;
            platform::db::exec(tr,
                               QStringLiteral("update %1 set %2 = 'N' where id_pessoa = :pessoa and %3 <> :linha")
                                   .arg(QString::fromLatin1(d.tabela), QString::fromLatin1(f.coluna),
                                        QString::fromLatin1(d.chave)),
                               {{QStringLiteral("pessoa"), inteiro(ds, "ID_PESSOA")}, {QStringLiteral("linha"), inteiro(ds, d.chave)}});
        }
    }
    if (atual >= 0 && atual < ds.recordCount())
        ds.moveTo(atual);
}

// --- persons ---------------------------------------------------------------

const char* const kCategorias[] = {"CT_CLIENTE", "CT_FORNECEDOR", "CT_FABRICA", "CT_TRANSPORT", "CT_EMPRESA",
                                   "CT_FUNCIONARIO", "CT_REPRESENT", "CT_OUTROS", "CT_OUTROS_2", "CT_OUTROS_3",
                                   "CT_OUTROS_4", "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7", "CT_OUTROS_8",
                                   "CT_OUTROS_9"};

void depoisInserirPessoa(DataSet& ds)
{
    static const char* const naoS[] = {
        "CT_CLIENTE", "CT_FORNECEDOR", "CT_FABRICA", "CT_TRANSPORT", "CT_EMPRESA", "CT_FUNCIONARIO", "CT_REPRESENT",
        "CT_OUTROS", "CT_OUTROS_2", "CT_OUTROS_3", "CT_OUTROS_4", "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7",
        "CT_OUTROS_8", "CT_OUTROS_9", "CT_TRIBUTACAO_ICMS", "CT_TRIBUTACAO_IPI", "ST_DEDUZIR_ICMS_CUSTO",
        "ST_SELECIONADO", "ST_COMIISAO_AD2", "ST_COMIISAO_AD3", "ST_COMIISAO_AD4", "ST_COMIISAO_AD5",
        "ST_CREDITO_FAT", "ST_CREDITO_FAT2", "ST_CREDITO_FAT3", "ST_CREDITO_FAT4", "ST_CREDITO_FAT5", "ST_CONTRATO",
        "ST_RENOVACAO_AUTOMATICA", "ST_TRIB_ISS", "CT_MENSALISTA", "ST_EMITENTE_NFE", "ST_EMITENTE_NFSE",
        "ST_EMITENTE_MDFE", "ST_EMITENTE_NFCE", "ST_ATUALIZAR_POTENCIAL", "CD_OP_PRECO_PRODUTO",
        "ST_CLAU_23_CONV_52_2017", "ST_GENERICO_CAPTURA_XML", "ST_OPTANTE_SIMPLES_COM_DIFAL",
        "ST_ANTECIPAR_VENCTO_DIA_UTIL", "ST_INCLUIR_VALOR_PROD_BASE_ISS", "ST_REGIME_TRIBUT_SIMPLES_HIBRID"};
    static const char* const sim[] = {"ST_TRIB_COFINS", "ST_TRIB_CSLL", "ST_TRIB_IRPJ", "ST_TRIB_PIS",
                                      "ST_ATIVO_INATIVO", "CT_AVALIACAO_META_VENDA"};
    for (const char* c : naoS)
        poe(ds, c, QStringLiteral("N"));
    for (const char* c : sim)
        poe(ds, c, QStringLiteral("S"));
    poe(ds, "DT_CADASTRO", shared::hoje());
    poe(ds, "TP_PESSOA", QStringLiteral("F"));
    poe(ds, "ID_ST_CREDITO", 1);
    const Restricao r = restricaoUsuario();
    if (r.ativa)
        poe(ds, "ID_VENDEDOR", r.pessoa);
    if (telaCadastroPessoas().alterarDadosGeraisHabilitado())
        telaCadastroPessoas().alterarDadosGerais();
    telaCadastroPessoas().mudancaLabel();
    telaCadastroPessoas().focaNome();
    estadoPessoas().it_sValorAnteriorEdicaoNO_CNPJ_CPF.clear();
}

void antesEditarPessoa(DataSet& ds)
{
    estadoPessoas().it_sValorAnteriorEdicaoNO_CNPJ_CPF = txt(ds, "NO_CNPJ_CPF");
    const Restricao r = restricaoUsuario();
    if (r.ativa && !r.vendedor)
        refuse(kSoVendedor, Icon::Error);
}

// A code another person holds: the user chooses what to do, nothing is saved.
[[noreturn]] void recusaCodigoEmUso()
{
    platform::ui::messageBox(QStringLiteral("Já existe uma Pessoa com este código.\r Execute uma das opções abaixo:\r"
                                            "1) Deixe o código em Branco.\r2) Use o botão [Gerar Novo Código].\r"
                                            "3) Escolha um outro código."),
                             Icon::Warning);
    telaCadastroPessoas().focaCodigo();
    throw platform::SilentAbort{};
}

// The save met the code of a person another workstation stored meanwhile.
bool codigoTomadoPorOutro(const platform::db::DatabaseError& e)
{
    return e.isUniqueViolation() && e.message().contains(QLatin1String("UQ_CAD_PESSOA_CD_PESSOA"), Qt::CaseInsensitive);
}

QString geraCodigo(TDmDezeridi& dm)
{
    for (;;) {
        dm.IBS_GEN_CD_PESSOA.execProc();
        const QString codigo = dm.IBS_GEN_CD_PESSOA.output(QStringLiteral("ID")).asString();
        if (!platform::db::exists(transacaoCadastro(), QStringLiteral("select 1 from cad_pessoa where cd_pessoa = :codigo"),
                                  {{QStringLiteral("codigo"), codigo}}))
            return codigo;
    }
}

void antesGravarPessoa(TDmDezeridi& dm, DataSet& ds)
{
    auto& estado = estadoPessoas();
    const bool inserindo = ds.state() == DataSetState::Insert;

    // 1. the seller restriction
    const Restricao r = restricaoUsuario();
    if (r.ativa) {
        if (!r.vendedor)
            refuse(kSoVendedor, Icon::Error);
        // A new person's earlier seller is the user's own (set on insert).
        const int vendedorAntes = inserindo ? inteiro(ds, "ID_VENDEDOR") : ds.oldValue(QStringLiteral("ID_VENDEDOR")).toInt();
        if (vendedorAntes != r.pessoa)
            refuse(QStringLiteral("Ação não permitida. As configurações do seu usuário permitem a alteração apenas dos seus clientes."),
                   Icon::Error);
    }
    // 2. the CPF / CNPJ, checked again (a number refused on leaving its edit stays typed)
    VerificaCNPJCPFAoGravar(ds, estado.it_sValorAnteriorEdicaoNO_CNPJ_CPF);
    // the plate, checked again when it changed (a plate refused on leaving
    // its edit stays typed; one stored before is left alone)
    {
        const QString placa = txt(ds, "DS_PLACA_VEICULO").trimmed();
        if (placa != antigo(ds, "DS_PLACA_VEICULO").trimmed() && !placa.isEmpty() && PlacaVeiculoInvalida(placa))
            refuse(QStringLiteral("Placa inválida"), Icon::Warning);
    }
    // due day
    const int dia = inteiro(ds, "DIA_VENCIMENTO");
    if (dia < 0 || dia > 30)
        refuse(QStringLiteral("O Dia do Vencimento (aba 4A) não é válido. Use 30 para indicar o último dia do mês."), Icon::Error);
    // 3. birth date of a natural person with a CPF
    if (txt(ds, "TP_PESSOA") == QLatin1String("F") && ds.fieldByName(QStringLiteral("DT_NASCIMENTO")).isNull()
        && !txt(ds, "NO_CNPJ_CPF").trimmed().isEmpty())
        platform::ui::messageBox(QStringLiteral("Se for possível, preencha a data de nascimento da pessoa pois esta informação será "
                                                "necessária para confirmar o CPF pelo site da Receita Federal."),
                                 Icon::Warning);
    // 4. the restriction as stored
    estado.itMotivoCreditoPessoa = platform::db::scalarOr<QString>(
        transacaoCadastro(), QStringLiteral("select tx_restricao from cad_pessoa where id_pessoa = :id"),
        {{QStringLiteral("id"), inteiro(ds, "ID_PESSOA")}}, QString());
    // 5. search name
    if (txt(ds, "NM_PESQUISA").isEmpty())
        poe(ds, "NM_PESQUISA", txt(ds, "NM_PESSOA").left(40));
    // 6. a code drawn when none is typed
    if (txt(ds, "CD_PESSOA").trimmed().isEmpty()) {
        poe(ds, "CD_PESSOA", geraCodigo(dm));
    }
    // 7. a code another person has
    {
        const int chave = ds.fieldByName(QStringLiteral("ID_PESSOA")).isNull() ? -1 : inteiro(ds, "ID_PESSOA");
        if (platform::db::exists(transacaoCadastro(),
                                 QStringLiteral("select 1 from cad_pessoa where cd_pessoa = :codigo and id_pessoa <> :id"),
                                 {{QStringLiteral("codigo"), txt(ds, "CD_PESSOA")}, {QStringLiteral("id"), chave}}))
            recusaCodigoEmUso();
    }
    // 8. at least one category
    bool categoria = false;
    for (const char* c : kCategorias)
        categoria = categoria || txt(ds, c) == QLatin1String("S");
    if (!categoria)
        refuse(QStringLiteral("Marque pelo menos uma Categoria ou Segmento da Pessoa."), Icon::Warning);
    // 9. collection account of another company
    if (inteiro(ds, "ID_EMPRESA") != 0 && inteiro(ds, "ID_CONTA") != 0) {
        const int titular = platform::db::scalarOr<int>(
            transacaoCadastro(), QStringLiteral("select id_titular from cad_conta where id_conta = :conta"),
            {{QStringLiteral("conta"), inteiro(ds, "ID_CONTA")}}, 0);
        if (titular != inteiro(ds, "ID_EMPRESA"))
            platform::ui::messageBox(
                QStringLiteral("O titular da Conta p/ Cobrança é diferente da Nossa Zodurad sugerida para Operação Comercial."),
                Icon::Warning);
    }
    // 10. price option
    static const char* const opcoes[] = {"N", "1", "2"};
    const int opcao = telaCadastroPessoas().opcaoPreco();
    if (opcao >= 0 && opcao <= 2)
        poe(ds, "CD_OP_PRECO_PRODUTO", QString::fromLatin1(opcoes[opcao]));
    // 11. general rating, weighted by the parameters' factors
    {
        const platform::db::Rows q = platform::db::firstRow(
            transacaoCadastro(), QStringLiteral("select VL_FATOR_AVALIACAO_1, VL_FATOR_AVALIACAO_2, VL_FATOR_AVALIACAO_3"
                                                " from tab_parametro where id_parametro = 1"));
        Decimal total;
        for (int i = 1; i <= 3; ++i) {
            const Decimal fator = q.eof() ? Decimal() : q[i - 1].asDecimal();
            const Decimal nota = Decimal::fromInt64(ds.fieldByName(QStringLiteral("VL_AVALIACAO_%1").arg(i)).asInteger());
            total += nota * fator;
        }
        poe(ds, "VL_AVALIACAO_GERAL", int(total.rounded(0).truncated()));
    }
    // 12. data the sales-force app shows
    if (!inserindo) {
        static const char* const espelhados[] = {"NM_PESSOA", "NM_PESQUISA", "NO_IE_RG", "CD_PRODUTOR",
                                                 "CT_CONTRIBUINTE_ICMS", "CT_CATEGORIA", "ID_TABELA_PRECO", "ID_TP_PAGTO",
                                                 "ID_PLANO_PAGTO", "ID_TP_FRETE", "ID_ST_CREDITO"};
        for (const char* c : espelhados) {
            if (antigo(ds, c) != ds.fieldValue(QString::fromLatin1(c)).toString()) {
                poe(ds, "ST_SITUACAO_APP", QStringLiteral("3"));
                break;
            }
        }
    }
    // 13. field-change log; 14. insert event
    poe(ds, "ID_LOG", shared::logUser());
    GravaLogAlteracoes(26, ds);
    if (inserindo) {
        const QDateTime agora = shared::agoraEmpresa();
        GravaLogEvento(38, shared::logUser(), inteiro(ds, "ID_PESSOA"), 0, 0, agora, agora,
                       QStringLiteral("Código: ") + txt(ds, "CD_PESSOA") + QStringLiteral(" - CNPJ/CPF: ")
                           + txt(ds, "NO_CNPJ_CPF") + QStringLiteral(" - Nome: ") + txt(ds, "NM_PESQUISA"),
                       QString(), &shared::mainConnection().IBTransaction);
    }
    // 15.
    estado.it_sCNPJ_CPF_Anterior = txt(ds, "NO_CNPJ_CPF");
}

QString descricaoCredito(const QVariant& id)
{
    if (id.isNull() || !id.isValid())
        return QString();
    return platform::db::scalarOr<QString>(transacaoCadastro(),
                                           QStringLiteral("select ds_st_credito from fix_st_credito where id_st_credito = :id"),
                                           {{QStringLiteral("id"), id.toInt()}}, QString());
}

void depoisGravarPessoa(DataSet& ds)
{
    auto& estado = estadoPessoas();
    estado.bAlteracaoPessoa = true;
    const bool nova = !ds.oldValue(QStringLiteral("ID_PESSOA")).isValid();
    if (nova) {
        const int id = inteiro(ds, "ID_PESSOA");
        if (!estado.pessoasInseridas.contains(id))
            estado.pessoasInseridas.append(id);
        // A new person has no earlier credit situation to log a change from.
        return;
    }
    const QVariant creditoAntes = ds.oldValue(QStringLiteral("ID_ST_CREDITO"));
    const QString restricao = txt(ds, "TX_RESTRICAO");
    if (creditoAntes.toString() == ds.fieldValue(QStringLiteral("ID_ST_CREDITO")).toString()
        && restricao == estado.itMotivoCreditoPessoa)
        return;
    const QString cr = QStringLiteral("\r");
    GravaLogEvento(21, shared::logUser(), inteiro(ds, "ID_PESSOA"), 0, 0, QDateTime(), shared::agoraEmpresa(),
                   QStringLiteral("Alteração da Situação de Crédito de: ") + descricaoCredito(creditoAntes)
                       + QStringLiteral(" para ") + descricaoCredito(ds.fieldValue(QStringLiteral("ID_ST_CREDITO"))),
                   QStringLiteral("Alteração do motivo da restrição / bloqueio de:") + cr + estado.itMotivoCreditoPessoa + cr
                       + cr + QStringLiteral("Para: ") + cr + restricao + cr,
                   &shared::mainConnection().IBTransaction);
}

void antesExcluirPessoa(DataSet& ds)
{
    if (txt(ds, "CT_EMPRESA") == QLatin1String("S"))
        refuse(QStringLiteral("Não é permitida a exclusão de pessoas da categoria Nossa Zodurad"), Icon::Error);
    const Restricao r = restricaoUsuario();
    if (r.ativa) {
        if (!r.vendedor)
            refuse(kSoVendedor, Icon::Error);
        if (inteiro(ds, "ID_VENDEDOR") != r.pessoa)
            refuse(QStringLiteral("Exclusão não permitida. As configurações do seu usuário permitem a exclusão apenas dos seus clientes."),
                   Icon::Error);
    }
    const QString app = txt(ds, "ST_SITUACAO_APP").trimmed();
    if (!app.isEmpty() && app != QLatin1String("4"))
        refuse(QStringLiteral("Antes de excluir este registro faça a exclusão no APP"), Icon::Error);
    // A person still named by a document, a register or another person
    // stays: its key would be left pointing at nobody.
    if (const QString referencia = ReferenciaPessoa(transacaoCadastro(), inteiro(ds, "ID_PESSOA")); !referencia.isEmpty())
        refuse(QStringLiteral("Não foi possível excluir a pessoa selecionada pois ainda existem dependências desta pessoa (")
                   + referencia.section(QLatin1Char('.'), 0, 0) + QStringLiteral(")."),
               Icon::Error);
    const QDateTime agora = shared::agoraEmpresa();
    GravaLogEvento(39, shared::logUser(), inteiro(ds, "ID_PESSOA"), 0, 0, agora, agora,
                   QStringLiteral("Código: ") + txt(ds, "CD_PESSOA") + QStringLiteral(" - CNPJ/CPF: ") + txt(ds, "NO_CNPJ_CPF")
                       + QStringLiteral(" - Nome: ") + txt(ds, "NM_PESQUISA"),
                   QString(), &shared::mainConnection().IBTransaction);
}

// --- addresses and contacts -------------------------------------------------

int pessoaAtual(TDmDezeridi& dm)
{
    return dm.IBQ_Pessoas.active() && !dm.IBQ_Pessoas.isEmpty() ? inteiro(dm.IBQ_Pessoas, "ID_PESSOA") : 0;
}

// Marks the person for the sales-force app at once, on the general
// transaction, whatever becomes of the row being posted.
void GravaSituacaoAppPessoa(int idPessoa, int situacao)
{
    auto& c = shared::mainConnection();
    platform::db::exec(c.IBT_Gen, QStringLiteral("update cad_pessoa pe set pe.ST_SITUACAO_APP = :situacao where pe.id_pessoa = :id"),
                       {{QStringLiteral("situacao"), QString::number(situacao)}, {QStringLiteral("id"), idPessoa}});
    c.IBT_Gen.commitWork();
}

bool mudou(const DataSet& ds, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        if (antigo(ds, c) != ds.fieldValue(QString::fromLatin1(c)).toString())
            return true;
    return false;
}

void depoisInserirEndereco(TDmDezeridi& dm, DataSet& ds)
{
    const int pessoa = pessoaAtual(dm);
    for (const Flag& f : kFlagsEndereco)
        poe(ds, f.coluna, contaFlag(transacaoCadastro(), kEndereco, f.coluna, pessoa, 0) < 1 ? QStringLiteral("S") : QStringLiteral("N"));
    poe(ds, "ST_CORRESP", QStringLiteral("S"));
    poe(ds, "ST_RESIDENCIAL", QStringLiteral("N"));
    poe(ds, "ST_COMERCIAL", QStringLiteral("S"));
    poe(ds, "ST_CONJUGE", QStringLiteral("N"));
    poe(ds, "ID_PESSOA", pessoa);
}

void antesGravarEndereco(DataSet& ds)
{
    // A missing CEP is asked for; a CEP of another length is invalid.
    const QString cep = txt(ds, "NO_CEP").trimmed();
    if (cep.isEmpty())
        refuse(QStringLiteral("Informe o CEP."), Icon::Warning);
    if (cep.size() != 8)
        refuse(QStringLiteral("CEP inválido"), Icon::Warning);
    for (const Flag& f : kFlagsEndereco)
        verificaFlag(ds, transacaoCadastro(), kEndereco, f);
    if (ds.fieldByName(QStringLiteral("VL_ZOOM_MAP")).asDecimal() == Decimal())
        poe(ds, "VL_ZOOM_MAP", QVariant::fromValue(Decimal::fromInt64(19)));
    const Decimal zoom = ds.fieldByName(QStringLiteral("VL_ZOOM_MAP")).asDecimal();
    if (zoom < Decimal::fromInt64(3) || zoom > Decimal::fromInt64(21))
        refuse(QStringLiteral("O valor do Zoom só pode variar de 3,00 a 21,00"), Icon::Warning);
    const Decimal lat = ds.fieldByName(QStringLiteral("NO_LATITUDE_MAP")).asDecimal();
    if (lat < Decimal::fromInt64(-90) || lat > Decimal::fromInt64(90))
        refuse(QStringLiteral("O valor da Latitude só pode variar de -90 a 90"), Icon::Warning);
    const Decimal lon = ds.fieldByName(QStringLiteral("NO_LONGITUDE_MAP")).asDecimal();
    if (lon < Decimal::fromInt64(-180) || lon > Decimal::fromInt64(180))
        refuse(QStringLiteral("O valor da Longitude só pode variar de -180 a 180"), Icon::Warning);
    // The city is required: a CEP not found leaves it empty (0).
    if (inteiro(ds, "ID_CIDADE") <= 0)
        refuse(QStringLiteral("Informe a Cidade do endereço."), Icon::Warning);
    if (ds.state() == DataSetState::Edit
        && (antigo(ds, "ST_FATURA") == QLatin1String("S") || antigo(ds, "ST_ENTREGA") == QLatin1String("S")
            || txt(ds, "ST_FATURA") == QLatin1String("S") || txt(ds, "ST_ENTREGA") == QLatin1String("S"))
        && mudou(ds, {"NO_CEP", "NM_LOGRADOURO", "DS_NUMERO", "DS_COMPLEMENTO", "NM_BAIRRO", "ID_CIDADE"}))
        GravaSituacaoAppPessoa(inteiro(ds, "ID_PESSOA"), 3);
    poe(ds, "ID_LOG", shared::logUser());
    GravaLogAlteracoes(28, ds);
}

void depoisInserirContato(TDmDezeridi& dm, DataSet& ds)
{
    static const char* const naoS[] = {"ST_FONE_PRINCIPAL", "ST_FAX_PRINCIPAL", "ST_EMAIL_PRINCIPAL", "ST_CONTATO_COBRANCA",
                                       "ST_CONTATO_COMERCIAL", "ST_EMAIL_NFE", "ST_EMAIL_COMISSAO", "ST_RECEBEDOR_ENTREGA",
                                       "CT_ADMINISTRADOR", "CT_COLIGADA", "CT_CONTROLADA", "CT_CONTROLADOR",
                                       "CT_CONTROLADORA", "CT_PROCURADOR"};
    for (const char* c : naoS)
        poe(ds, c, QStringLiteral("N"));
    const int pessoa = pessoaAtual(dm);
    poe(ds, "ID_PESSOA", pessoa);
    static const char* const primeiros[] = {"ST_FONE_PRINCIPAL", "ST_FAX_PRINCIPAL", "ST_EMAIL_PRINCIPAL", "ST_CONTATO_COBRANCA",
                                            "ST_CONTATO_COMERCIAL", "ST_EMAIL_NFE", "ST_EMAIL_COMISSAO"};
    for (const char* c : primeiros)
        if (contaFlag(transacaoCadastro(), kContato, c, pessoa, 0) < 1)
            poe(ds, c, QStringLiteral("S"));
}

bool emailUtil(const DataSet& ds)
{
    const QString email = txt(ds, "NM_E_MAIL").trimmed();
    return !email.isEmpty() && VerificaEnderecosEmail(email) != QLatin1String("ERRO");
}

void antesGravarContato(DataSet& ds)
{
    if (txt(ds, "NO_FONE").trimmed().isEmpty()) {
        poe(ds, "ST_FONE_PRINCIPAL", QStringLiteral("N"));
        poe(ds, "ST_FAX_PRINCIPAL", QStringLiteral("N"));
    }
    if (txt(ds, "NM_E_MAIL").trimmed().isEmpty()) {
        poe(ds, "ST_EMAIL_PRINCIPAL", QStringLiteral("N"));
        poe(ds, "ST_EMAIL_NFE", QStringLiteral("N"));
        poe(ds, "ST_EMAIL_COMISSAO", QStringLiteral("N"));
    }
    for (const Flag& f : kFlagsContato) {
        verificaFlag(ds, transacaoCadastro(), kContato, f);
        const QString coluna = QString::fromLatin1(f.coluna);
        if (coluna == QLatin1String("ST_CONTATO_COBRANCA") && txt(ds, f.coluna) == QLatin1String("S") && !emailUtil(ds))
            platform::ui::messageBox(QStringLiteral("Não foi informado o e-mail do contato financeiro. Os boletos e avisos de "
                                                    "vencimento não poderão ser enviados por e-mail."),
                                     Icon::Warning);
        if (coluna == QLatin1String("ST_CONTATO_COMERCIAL") && txt(ds, f.coluna) == QLatin1String("S") && !emailUtil(ds))
            platform::ui::messageBox(QStringLiteral("Não foi informado o e-mail do contato comercial. Os orçamentos e pedidos "
                                                    "não poderão ser enviados por e-mail."),
                                     Icon::Warning);
    }
    const QString doc = txt(ds, "NO_CNPJ_CPF").trimmed();
    if (!txt(ds, "NO_CNPJ_CPF").isEmpty()) {
        auto recusaDoc = [](const QString& texto, const QString& titulo) {
            platform::ui::messageBox(texto, Icon::Warning, platform::ui::Ok, titulo);
            if (g_contatos)
                g_contatos->focaCpfCnpj();
            throw platform::SilentAbort{};
        };
        if (doc.size() != 11 && doc.size() != 14)
            recusaDoc(QStringLiteral("Número do CPF ou CNPJ incorreto."), QStringLiteral("Aviso do sistema"));
        if (doc.size() == 11) {
            if (!ValidaCPF(doc))
                recusaDoc(QStringLiteral("Número do CPF incorreto !"), platform::ui::defaultTitle());
            ds.fieldDef(QStringLiteral("NO_CNPJ_CPF")).editMask = QStringLiteral("###.###.###-##;0; ");
        } else {
            if (!ValidaCNPJAlfanumerico(doc))
                recusaDoc(QStringLiteral("Número do CNPJ incorreto !"), platform::ui::defaultTitle());
            ds.fieldDef(QStringLiteral("NO_CNPJ_CPF")).editMask = QStringLiteral("##.###.###/####-##;0; ");
        }
    }
    if (!txt(ds, "NM_E_MAIL").trimmed().isEmpty() && VerificaEnderecosEmail(txt(ds, "NM_E_MAIL").trimmed()) == QLatin1String("ERRO"))
        refuse(QStringLiteral("Corrigir, pois existe algum e-mail inválido."), Icon::Error);
    if (ds.state() == DataSetState::Edit
        && (antigo(ds, "ST_CONTATO_COBRANCA") == QLatin1String("S") || antigo(ds, "ST_CONTATO_COMERCIAL") == QLatin1String("S")
            || txt(ds, "ST_CONTATO_COBRANCA") == QLatin1String("S") || txt(ds, "ST_CONTATO_COMERCIAL") == QLatin1String("S"))
        && mudou(ds, {"NM_CONTATO", "NO_FONE", "NM_E_MAIL"}))
        GravaSituacaoAppPessoa(inteiro(ds, "ID_PESSOA"), 3);
    poe(ds, "ID_LOG", shared::logUser());
    GravaLogAlteracoes(27, ds);
}

}  // namespace

void setTelaCadastroPessoas(TelaCadastroPessoas* t) { g_telaCadastroPessoas = t; }
void setTelaContatos(TelaContatos* t) { g_contatos = t; }
void setRestricaoCadPessoaSource(std::function<QString()> source) { g_restricao = std::move(source); }

EstadoPessoas& estadoPessoas()
{
    static EstadoPessoas estado;
    return estado;
}

bool PermiteEditarSemDireito(int idPessoa) { return idPessoa != 0 && estadoPessoas().pessoasInseridas.contains(idPessoa); }

void AplicaRestricaoPessoas(DataSet& ds, const QString& condicao)
{
    ds.setRowRestriction(QStringLiteral("cad_pessoa"), condicao);
}

void InstalaRegrasPessoa(TDmDezeridi& dm)
{
    TDmDezeridi* m = &dm;
    dm.IBQ_Pessoas.BeforeOpen = [](DataSet& ds) { AplicaRestricaoPessoas(ds, g_restricao ? g_restricao() : QString()); };
    dm.IBQ_Pessoas.BeforeInsert = [](DataSet&) { telaCadastroPessoas().voltaPrimeiraPagina(); };
    dm.IBQ_Pessoas.AfterInsert = depoisInserirPessoa;
    dm.IBQ_Pessoas.BeforeEdit = antesEditarPessoa;
    dm.IBQ_Pessoas.BeforePost = [m](DataSet& ds) { antesGravarPessoa(*m, ds); };
    dm.IBQ_Pessoas.AfterPost = depoisGravarPessoa;
    dm.IBQ_Pessoas.BeforeDelete = antesExcluirPessoa;
    dm.IBQ_Pessoas.AfterScroll = [m](DataSet& ds) {
        if (!ds.isEmpty())
            m->CarregaEventos(2, inteiro(ds, "ID_PESSOA"), inteiro(ds, "ID_LOG"));
    };
    dm.IBQ_EnderecosPessoas.AfterInsert = [m](DataSet& ds) { depoisInserirEndereco(*m, ds); };
    dm.IBQ_EnderecosPessoas.BeforePost = antesGravarEndereco;
    dm.IBQ_EnderecosPessoas.AfterScroll = [m](DataSet& ds) {
        if (!ds.isEmpty())
            m->CarregaEventos(5, inteiro(ds, "ID_END_PESSOA"), inteiro(ds, "ID_LOG"));
    };
    dm.IBQ_FonesContatos.AfterInsert = [m](DataSet& ds) { depoisInserirContato(*m, ds); };
    dm.IBQ_FonesContatos.BeforePost = antesGravarContato;
    dm.IBQ_FonesContatos.AfterScroll = [m](DataSet& ds) {
        if (!ds.isEmpty())
            m->CarregaEventos(4, inteiro(ds, "ID_CONTATO_PESSOA"), inteiro(ds, "ID_LOG"));
        telaCadastroPessoas().botaoEmail();
    };
}

void SalvaPessoa(TDmDezeridi& dm)
{
    auto& c = shared::mainConnection();
    DataSet* conjuntos[] = {&dm.IBQ_Pessoas, &dm.IBQ_EnderecosPessoas, &dm.IBQ_FonesContatos};
    struct Chave {
        const char* gerador;
        const char* coluna;
    };
    const Chave chaves[] = {{"GEN_CAD_PESSOA_ID_PESSOA", "ID_PESSOA"}, {"GEN_CAD_END_PESSOA_ID", "ID_END_PESSOA"},
                            {"GEN_CAD_CONTATO_PESSOA_ID", "ID_CONTATO_PESSOA"}};
    // The whole save stands or falls together: whatever fails (a refused
    // post, a write the engine refuses) rolls the transaction back, so no
    // part of this save reaches a later commit, and the three datasets come
    // back as they were, the rows typed in edit or insert for another save
    // (keys and a code drawn by this save are drawn anew by the next).
    platform::db::UnitOfWork unidade(c.IBTransaction, {&dm.IBQ_Pessoas, &dm.IBQ_EnderecosPessoas, &dm.IBQ_FonesContatos});
    // Keys of new rows, then the posts (the rules' checks and questions).
    for (int i = 0; i < 3; ++i) {
        DataSet& ds = *conjuntos[i];
        if (!ds.active())
            continue;
        if (ds.state() == DataSetState::Insert && ds.fieldByName(QString::fromLatin1(chaves[i].coluna)).isNull()) {
            const int chave = int(platform::db::nextKey(c.IBTransaction, QLatin1String(chaves[i].gerador)));
            ds.setFieldValue(QString::fromLatin1(chaves[i].coluna), chave);
            if (i == 0) {
                // The person's new key reaches its rows typed before it had one.
                for (int d = 1; d < 3; ++d) {
                    DataSet& det = *conjuntos[d];
                    if (det.active() && det.state() != DataSetState::Inactive && det.state() != DataSetState::Browse
                        && det.fieldByName(QStringLiteral("ID_PESSOA")).asInteger() == 0)
                        det.setFieldValue(QStringLiteral("ID_PESSOA"), chave);
                }
            }
        }
        if (ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert)
            ds.post();
    }
    try {
        dm.IBQ_Pessoas.applyUpdates();
    } catch (const platform::db::DatabaseError& e) {
        if (!codigoTomadoPorOutro(e))
            throw;
        // Another workstation stored a person with this code after our
        // check: the unit of work undoes the whole save as the refusal
        // leaves (the engine may keep part of an insert that failed on a
        // key, to be committed later), the typed values stay, and a code
        // this save drew itself is drawn anew on the next save.
        recusaCodigoEmUso();
    }
    limpaFlags(dm.IBQ_EnderecosPessoas, c.IBTransaction, kEndereco, kFlagsEndereco);
    limpaFlags(dm.IBQ_FonesContatos, c.IBTransaction, kContato, kFlagsContato);
    if (dm.IBQ_EnderecosPessoas.active())
        dm.IBQ_EnderecosPessoas.applyUpdates();
    if (dm.IBQ_FonesContatos.active())
        dm.IBQ_FonesContatos.applyUpdates();
    unidade.commit();
}

void SalvaEnderecoPessoa(TDmDezeridi& dm)
{
    auto& c = shared::mainConnection();
    DataSet& ds = dm.IBQ_EnderecosPessoas;
    // The address and the flags the other addresses give up to it stand or
    // fall together: a refused post or write leaves the stored addresses as
    // they were and the typed one in its edit.
    platform::db::UnitOfWork unidade(c.IBTransaction, {&ds});
    if (ds.state() == DataSetState::Insert && ds.fieldByName(QStringLiteral("ID_END_PESSOA")).isNull())
        ds.setFieldValue(QStringLiteral("ID_END_PESSOA"),
                         int(platform::db::nextKey(c.IBTransaction, QStringLiteral("GEN_CAD_END_PESSOA_ID"))));
    if (ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert)
        ds.post();
    limpaFlags(ds, c.IBTransaction, kEndereco, kFlagsEndereco);
    ds.applyUpdates();
    unidade.commit();
}

}  // namespace people

#include "products/UnRegrasProduto.h"
#include "shared/UnDatas.h"
#include "products/UnCadastroProdutos.h"
#include "products/UnCodigosProduto.h"
#include "platform/core/DecimalVariant.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnLog.h"
#include "shared/UnTexto.h"
#include "shared/UnValoresProduto.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

using platform::ui::refuse;

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;

namespace products {

namespace {

TelaCadastroProdutos* g_telaCadastroProdutos = nullptr;
ServicosProduto g_servicos;
std::function<QString()> g_pastaFotos;

TelaCadastroProdutos& telaCadastroProdutos()
{
    static TelaCadastroProdutos semTela;
    return g_telaCadastroProdutos ? *g_telaCadastroProdutos : semTela;
}

// The register's context of the save under way (null: none given).
const ContextoGravacaoProduto* g_contexto = nullptr;

// What the rules keep between the events of one edit and its save.
struct Estado {
    bool recomendacaoMostrada = false;
    // The seven prices and the internal code as the edit found them.
    Decimal precos[7];
    QString codigoAntigo;
    // Set by the post, acted on by the save once the row is stored.
    bool reescreveCusto = false;
    bool reescreveVenda = false;
    bool marcaTabelasApp = false;
};
Estado& estado()
{
    static Estado e;
    return e;
}

struct Preco {
    const char* valor;
    const char* usuario;
    const char* data;
};
// In the order the marks are made: base, purchase, cost, minimum, maximum,
// wholesale, retail.
const Preco kPrecos[7] = {
    {"VL_PRECO_BASE", "ID_USUARIO_PC_BASE", "DH_PRECO_BASE"},   {"VL_COMPRA", "ID_USUARIO_PC_COMPRA", "DH_PRECO_COMPRA"},
    {"VL_CUSTO", "ID_USUARIO_PC_CUSTO", "DH_PRECO_CUSTO"},      {"VL_MINIMO", "ID_USUARIO_PC_MINIMO", "DH_PRECO_MINIMO"},
    {"VL_MAXIMO", "ID_USUARIO_PC_MAXIMO", "DH_PRECO_MAXIMO"},   {"VL_ATACADO", "ID_USUARIO_PC_ATACADO", "DH_PRECO_ATACADO"},
    {"VL_VENDA", "ID_USUARIO_PC_VAREJO", "DH_PRECO_VAREJO"}};

QString antigo(const DataSet& ds, const char* campo) { return ds.oldValue(QString::fromLatin1(campo)).toString(); }

// Whether the field's value differs from the one it was read with; amounts
// are compared exactly, and an empty value differs from any other.
bool difere(const DataSet& ds, const char* campo)
{
    const QVariant antes = ds.oldValue(QString::fromLatin1(campo));
    const QVariant agora = ds.fieldValue(QString::fromLatin1(campo));
    const bool antesVazio = !antes.isValid() || antes.isNull();
    const bool agoraVazio = !agora.isValid() || agora.isNull();
    if (antesVazio || agoraVazio)
        return antesVazio != agoraVazio;
    const int decimal = qMetaTypeId<Decimal>();
    if (antes.userType() == decimal || agora.userType() == decimal) {
        return platform::amountOf(antes) != platform::amountOf(agora);
    }
    return antes.toString() != agora.toString();
}

[[noreturn]] void recusaTributacao(const QString& texto)
{
    platform::ui::messageBox(texto, Icon::Error);
    telaCadastroProdutos().mostraTributacao();
    throw platform::SilentAbort{};
}

// A refusal of the IPI's legal framework, naming the field and the tab
// where it is typed.
[[noreturn]] void recusaEnquadramento(QString texto)
{
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    recusaTributacao(texto + QStringLiteral(": campo \"Código de Enquadramento Legal do IPI\", na aba 3 (Tributação) /"
                                            " \"3A. Informações Gerais\"."));
}

// How many other products (key other than `id`) have `valor` in `coluna`.
int outrosProdutosCom(platform::db::Transaction& tr, const char* coluna, const QString& valor, int id)
{
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral("select count(*) from cad_produto where %1 = :valor and id_produto <> :id")
                                           .arg(QLatin1String(coluna)),
                                       {{"valor", valor}, {"id", id}}, 0);
}

// --- events ----------------------------------------------------------------

void antesInserir(DataSet&)
{
    if (estado().recomendacaoMostrada)
        return;
    estado().recomendacaoMostrada = true;
    platform::ui::messageBox(QStringLiteral("RECOMENDAÇÃO: Caso já exista um produto semelhante cadastrado, localize este produto e "
                                            "clique no botão Duplicar este Produto, na aba B Ações, para criar um novo produto "
                                            "aproveitando todas as informações já cadastradas."),
                             Icon::Warning);
}

void depoisInserir(DataSet& ds)
{
    poe(ds, "ID_GRUPO_IBS_CBS", -1);
    poe(ds, "QT_DA_CAIXA", 1);
    poe(ds, "QT_EMBALAGEM", 1);
    poe(ds, "DT_CADASTRO", shared::agoraEmpresa());
    poe(ds, "DS_UNIDADE", QStringLiteral("UN"));
    poe(ds, "CD_FORMA_OBTENCAO", QStringLiteral("T"));
    poe(ds, "ST_CONTROLAR_ESTOQUE", QStringLiteral("S"));
    poe(ds, "ST_DISPONIVEL_COMPRA", QStringLiteral("S"));
    poe(ds, "QT_PRAZO_ENTREGA_COMPRA", 0);
    static const char* const naoS[] = {"ST_VENDA", "ST_LOJA_VIRTUAL", "ST_SELECIONADO", "ST_DESCONTO_VENDA",
                                       "ST_MOSTRA_ESTOQUE_LOJA_VIRTUAL", "TP_CALCULO_QTDE", "ST_MONTAGEM",
                                       "ST_ANEXO_27_CONV_52_2017", "CT_OUTROS_2", "CT_OUTROS_3", "CT_OUTROS_4", "CT_OUTROS_5",
                                       "CT_OUTROS_6", "CT_OUTROS_7", "CT_OUTROS_8", "CT_OUTROS_9", "ST_RASTREAR_NO_SERIE"};
    for (const char* c : naoS)
        poe(ds, c, QStringLiteral("N"));
    QStringList zeros = {QStringLiteral("PO_ALIQUOTA_IPI"), QStringLiteral("PO_CONTRIB_PREVIDENCIA")};
    for (const char* sufixo : {"_ENT", "_SAI"})
        for (const char* taxa : {"PO_PIS", "PO_RED_BC_PIS", "PO_PIS_ST", "PO_RED_BC_PIS_ST", "PO_COFINS", "PO_RED_BC_COFINS",
                                 "PO_COFINS_ST", "PO_RED_BC_COFINS_ST"})
            zeros << QString::fromLatin1(taxa) + QString::fromLatin1(sufixo);
    for (const QString& c : zeros)
        ds.setFieldValue(c, QVariant::fromValue(Decimal()));
}

void antesEditar(DataSet& ds)
{
    auto& e = estado();
    for (int i = 0; i < 7; ++i)
        e.precos[i] = valor(ds, kPrecos[i].valor);
    e.codigoAntigo = txt(ds, "CD_PRODUTO");
}

void depoisCancelar(DataSet&)
{
    for (Decimal& p : estado().precos)
        p = Decimal();
}

bool sincronizaApp()
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction,
                                           QStringLiteral("select st_sincronizar_app_forca_venda from tab_parametro where id_parametro = 1"),
                                           {}, QString())
           == QLatin1String("S");
}

void antesGravar(DataSet& ds)
{
    auto& e = estado();
    const bool inserindo = ds.state() == DataSetState::Insert;
    const int usuario = shared::logUser();
    e.reescreveCusto = e.reescreveVenda = e.marcaTabelasApp = false;
    const QString sefaz = QStringLiteral(" está fora dos padrões estabelecidos pela Sefaz para a NF-e. São aceitos apenas letras, "
                                         "números e os caracteres especiais :.+-/(). Não é permitido espaço em branco.");
    // 1. codes fit for an NF-e: every code changed in this edit (or being
    // typed in), so no character outside the set reaches a document
    if (g_servicos.CodigoForaPadraoNFe) {
        const bool focoInterno = g_contexto && g_contexto->focoCodigoInterno;
        const bool focoNF = g_contexto && g_contexto->focoCodigoNF;
        if ((focoInterno || difere(ds, "CD_PRODUTO")) && g_servicos.CodigoForaPadraoNFe(txt(ds, "CD_PRODUTO"))) {
            platform::ui::messageBox(QStringLiteral("O Código Interno do produto") + sefaz, Icon::Error);
            telaCadastroProdutos().focaCodigoInterno();
            throw platform::SilentAbort{};
        }
        if ((focoNF || difere(ds, "CD_PRODUTO_FAB")) && g_servicos.CodigoForaPadraoNFe(txt(ds, "CD_PRODUTO_FAB"))) {
            platform::ui::messageBox(QStringLiteral("O Código p/ NF do produto") + sefaz, Icon::Error);
            telaCadastroProdutos().focaCodigoNF();
            throw platform::SilentAbort{};
        }
    }
    // 2. name clean-up
    poe(ds, "NM_PRODUTO", RemoveQuebrasLinha(txt(ds, "NM_PRODUTO")).replace(QLatin1Char(':'), QLatin1Char('.')).replace(QLatin1Char('\''), QLatin1Char(' ')));
    // 3. NCM
    const QString ncm = RemovePontos(txt(ds, "DS_CODIGO_IPI")).trimmed();
    if (!ncm.isEmpty() && ncm.size() != 2 && ncm.size() != 8)
        recusaTributacao(QStringLiteral("O código NCM do produto é inválido. Deve ter 2 ou 8 dígitos."));
    // 4. TIPI exception
    if (RemovePontos(txt(ds, "CD_EX_TIPI")).trimmed().size() == 1)
        recusaTributacao(QStringLiteral("O código EX da TIPI do produto é inválido. Deve ter 2 ou 3 dígitos."));
    // 5. IPI legal framework
    const QString ipiEnt = txt(ds, "CD_CST_IPI_ENT").trimmed();
    const QString ipiSai = txt(ds, "CD_CST_IPI_SAI").trimmed();
    if (!ipiEnt.isEmpty() || !ipiSai.isEmpty()) {
        const QString texto = txt(ds, "CD_ENQUADRAMENTO_IPI").trimmed();
        bool ok = true;
        const int enq = texto.isEmpty() ? 0 : texto.toInt(&ok);
        if (!ok)
            recusaEnquadramento(QStringLiteral("O Código de Enquadramento Legal do IPI informado não é válido."));
        struct Faixa {
            const char* entrada;
            const char* saida;
            int de, ate;
            const char* mensagem;
        };
        static const Faixa faixas[] = {
            {"2", "52", 301, 399, "Para IPI com CST 02 ou 52 o Código de Enquadramento deve estar na faixa de 301 a 399"},
            {"4", "54", 1, 99, "Para IPI com CST 04 ou 54 o Código de Enquadramento deve estar na faixa de 001 a 099"},
            {"5", "55", 101, 199, "Para IPI com CST 05 ou 55 o Código de Enquadramento deve estar na faixa de 101 a 199"}};
        bool algumaFaixa = false;
        for (const Faixa& f : faixas) {
            if (ipiEnt != QLatin1String(f.entrada) && ipiSai != QLatin1String(f.saida))
                continue;
            algumaFaixa = true;
            if (enq < f.de || enq > f.ate)
                recusaEnquadramento(QString::fromUtf8(f.mensagem));
        }
        // 999 is the layout's code for "no particular framework": the NF-e
        // writes it for an empty one and its own check takes it.
        if (!algumaFaixa && enq != 0 && enq != 999)
            recusaEnquadramento(QStringLiteral("Para IPI com este CST o Código de Enquadramento não deve ser informado"));
    }
    const int chave = nulo(ds, "ID_PRODUTO") ? -1 : inteiro(ds, "ID_PRODUTO");
    auto& tr = shared::mainConnection().IBTransaction;
    // 6. a name another product has only warns
    if (outrosProdutosCom(tr, "nm_produto", txt(ds, "NM_PRODUTO"), chave) >= 1)
        platform::ui::messageBox(QStringLiteral("Já existe um produto cadastrado com este nome.\rAltere o nome do produto se for necessário."),
                                 Icon::Warning);
    // 7. internal code drawn when empty
    if (txt(ds, "CD_PRODUTO").isEmpty())
        poe(ds, "CD_PRODUTO", ProximoCodigoSequencia());
    // 8. internal code of another product
    if (outrosProdutosCom(tr, "cd_produto", txt(ds, "CD_PRODUTO"), chave) >= 1) {
        platform::ui::messageBox(QStringLiteral("Já existe um Produto com este Código Interno.\r Execute uma das opções abaixo:\r"
                                                "1) Deixe o Código Interno em Branco.\r2) Use o botão [Gerar Novo Código Interno].\r"
                                                "3) Escolha um outro Código Interno."),
                                 Icon::Warning);
        telaCadastroProdutos().focaCodigoInterno();
        throw platform::SilentAbort{};
    }
    // 9. price marks; the price-by-quantity rows follow once the row is stored
    if (!inserindo) {
        Decimal inicio[7];
        for (int i = 0; i < 7; ++i)
            inicio[i] = e.precos[i];
        if (g_contexto && g_contexto->temValoresIniciais) {
            const ContextoGravacaoProduto& c = *g_contexto;
            const Decimal doRegistro[7] = {c.vl_preco_base, c.vl_compra, c.vl_custo, c.vl_minimo,
                                           c.vl_maximo,     c.vl_atacado, c.vl_venda};
            for (int i = 0; i < 7; ++i)
                inicio[i] = doRegistro[i];
        }
        for (int i = 0; i < 7; ++i) {
            if (valor(ds, kPrecos[i].valor) == inicio[i])
                continue;
            poe(ds, kPrecos[i].usuario, usuario);
            ds.setFieldValue(QString::fromLatin1(kPrecos[i].valor) + QStringLiteral("_ANT"), QVariant::fromValue(inicio[i]));
            poe(ds, kPrecos[i].data, shared::agoraEmpresa());
        }
        e.reescreveCusto = valor(ds, "VL_CUSTO") != inicio[2];
        e.reescreveVenda = valor(ds, "VL_VENDA") != inicio[6];
    }
    // 10. defaults from the name and code
    if (txt(ds, "DS_PRODUTO_NF").trimmed().isEmpty())
        poe(ds, "DS_PRODUTO_NF", txt(ds, "NM_PRODUTO"));
    if (txt(ds, "NM_PRODUTO_REDUZIDO").trimmed().isEmpty())
        poe(ds, "NM_PRODUTO_REDUZIDO", txt(ds, "NM_PRODUTO").left(29));
    if (txt(ds, "CD_PRODUTO_FAB").trimmed().isEmpty())
        poe(ds, "CD_PRODUTO_FAB", txt(ds, "CD_PRODUTO"));
    // 11. code for invoices of another product, whatever its manufacturer
    if (CodigoNFEmOutroProduto(tr, txt(ds, "CD_PRODUTO_FAB"), chave))
        refuse(QStringLiteral("Este Código p/ NF já está sendo utilizado por outro Produto.\rAltere este código se for necessário."),
               Icon::Warning);
    // 12. tax situation codes
    struct Cst {
        const char* coluna;
        const char* imposto;
        int direcao;
    };
    static const Cst csts[] = {{"CD_CST_IPI_ENT", "IPI", 1},    {"CD_CST_IPI_SAI", "IPI", 2},    {"CD_CST_PIS_ENT", "PIS", 1},
                               {"CD_CST_PIS_SAI", "PIS", 2},    {"CD_CST_COFINS_ENT", "COFINS", 1}, {"CD_CST_COFINS_SAI", "COFINS", 2}};
    for (const Cst& c : csts) {
        const QString codigo = txt(ds, c.coluna).trimmed();
        if (codigo.isEmpty())
            continue;
        bool ok = false;
        const int numero = codigo.toInt(&ok);
        if (!ok)
            throw platform::ConversionError((QStringLiteral("'") + codigo + QStringLiteral("' is not a valid integer value")).toStdString());
        ValidaCSTProduto(QString::fromLatin1(c.imposto), c.direcao, numero);
    }
    // 13. a code needs its rate (0 counts as given)
    struct Taxa {
        const char* codigo;
        const char* taxa;
        const char* mensagem;
    };
    static const Taxa taxas[] = {
        {"CD_CST_IPI_SAI", "PO_ALIQUOTA_IPI", "Informe a Alíquota do IPI das Saídas, na aba 3 (Tributação)."},
        {"CD_CST_PIS_SAI", "PO_PIS_SAI", "Informe a Alíquota do PIS das Saídas, na aba 3 (Tributação)."},
        {"CD_CST_COFINS_SAI", "PO_COFINS_SAI", "Informe a Alíquota da COFINS das Saídas, na aba 3 (Tributação)."},
        {"CD_CST_PIS_ENT", "PO_PIS_ENT", "Informe a Alíquota do PIS das Entradas, na aba 3 (Tributação)."},
        {"CD_CST_COFINS_ENT", "PO_COFINS_ENT", "Informe a Alíquota da COFINS das Entradas, na aba 3 (Tributação)."}};
    for (const Taxa& t : taxas)
        if (!txt(ds, t.codigo).trimmed().isEmpty() && nulo(ds, t.taxa))
            refuse(QString::fromUtf8(t.mensagem), Icon::Warning);
    // 14. social security
    const bool atividade = !txt(ds, "CD_ATIVIDADE_PREVIDENCIA").trimmed().isEmpty();
    const Decimal contribuicao = valor(ds, "PO_CONTRIB_PREVIDENCIA");
    if (atividade && contribuicao <= Decimal())
        refuse(QStringLiteral("Informe a Alíquota de Contribuição Previdenciária, na aba 3 (Tributação)."), Icon::Warning);
    if (!atividade && contribuicao > Decimal())
        refuse(QStringLiteral("Informe o Código da Atividade de Contribuição Previdenciária, na aba 3 (Tributação)."), Icon::Warning);
    // 15. ICMS group
    if (!nulo(ds, "ID_GRUPO_ICMS")) {
        if (nulo(ds, "ID_ORIGEM_MERC"))
            refuse(QStringLiteral("Informe a Origem da Mercadoria na aba 3 (Tributação)."), Icon::Warning);
        if (ncm.isEmpty())
            refuse(QStringLiteral("Informe o Código NCM na aba 3 (Tributação)."), Icon::Warning);
    }
    // 16. batches
    auto data = [&](const char* c) { return ds.fieldByName(QString::fromLatin1(c)).asDate(); };
    if (!nulo(ds, "DT_VALIDADE") && !nulo(ds, "DT_FABRICACAO") && data("DT_FABRICACAO") > data("DT_VALIDADE"))
        refuse(QStringLiteral("A validade do lote de fabricação não pode ser anterior à data de fabricação"), Icon::Warning);
    if (!nulo(ds, "DT_VALIDADE_VENDA") && !nulo(ds, "DT_CRIACAO_LOTE_VENDA") && data("DT_CRIACAO_LOTE_VENDA") > data("DT_VALIDADE_VENDA"))
        refuse(QStringLiteral("A validade do lote de venda não pode ser anterior à criação do lote."), Icon::Warning);
    // 17. stock published to the app
    const QString publicar = txt(ds, "CD_PUBLICAR_ESTOQUE_APP").trimmed();
    if (publicar == QLatin1String("3") && inteiro(ds, "QT_LIMITE_APP") == 0) {
        platform::ui::messageBox(QStringLiteral("Informe a Qtde Limite para publicar o estoque no APP"), Icon::Error);
        telaCadastroProdutos().mostraPublicacaoApp(true);
        throw platform::SilentAbort{};
    }
    if (publicar == QLatin1String("4") && inteiro(ds, "QT_FIXA_APP") == 0) {
        platform::ui::messageBox(QStringLiteral("IInforme a Qtde Fixa para publicar o estoque no APP"), Icon::Error);
        telaCadastroProdutos().mostraPublicacaoApp(false);
        throw platform::SilentAbort{};
    }
    // 18. leaving sale with stock asks
    if (!inserindo && antigo(ds, "ST_VENDA") == QLatin1String("S") && txt(ds, "ST_VENDA") != QLatin1String("S")
        && RetornaEstoqueDisponivel(inteiro(ds, "ID_PRODUTO")) > Decimal()
        && !platform::ui::askYesNo(QStringLiteral("Este produto tem estoque disponível. Deseja realmente torná-lo indisponível para vendas?")))
        poe(ds, "ST_VENDA", QStringLiteral("S"));
    // 19. the app receives the product again
    if (!inserindo && sincronizaApp()) {
        for (const char* c : {"CD_PRODUTO", "NM_PRODUTO", "ID_GR_PRODUTO", "ID_GRUPO_ICMS", "PO_ALIQUOTA_IPI", "ID_ORIGEM_MERC",
                              "DS_UNIDADE", "NM_WEB_SITE"})
            if (difere(ds, c)) {
                poe(ds, "ST_SITUACAO_APP", QStringLiteral("3"));
                break;
            }
        for (const char* c : {"VL_ATACADO", "VL_MINIMO", "VL_PROMOCAO", "DT_INI_PROMOCAO", "DT_FIM_PROMOCAO"})
            if (difere(ds, c))
                e.marcaTabelasApp = true;
    }
    // 20.
    if (inserindo)
        telaCadastroProdutos().HabilitaDesabilitaCodigoInternoFabricante(false);
    // 21.
    GravaLogAlteracoes(43, ds);
}

void antesExcluir(DataSet& ds)
{
    const QString app = txt(ds, "ST_SITUACAO_APP").trimmed();
    if (!app.isEmpty() && app != QLatin1String("4"))
        refuse(QStringLiteral("Antes de excluir este registro faça a exclusão no APP"), Icon::Error);
}

// The price-by-quantity rows of the product from its new cost or retail
// price, with the prices exact (bound, never formatted).
void reescrevePrecosQuantidade(int idProduto, Decimal base, Decimal venda, bool custo, bool varejo)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const platform::db::Params v{{"base", platform::db::dec(base)}, {"venda", platform::db::dec(venda)}, {"id", idProduto}};
    if (custo) {
        // The discount is taken from the new unit price; a product without a
        // retail price has no discount: it is 0.
        if (venda.isZero())
            platform::db::exec(tr, QStringLiteral("update cad_produto_preco_qtd set pc_venda = :base * vl_markup, po_desconto = 0 "
                                   "where id_produto = :id"),
                    v);
        else
            platform::db::exec(tr, QStringLiteral("update cad_produto_preco_qtd set pc_venda = :base * vl_markup, "
                                   "po_desconto = (:venda - :base * vl_markup) / :venda * 100 where id_produto = :id"),
                    v);
    }
    if (varejo) {
        if (base > Decimal())
            platform::db::exec(tr, QStringLiteral("update cad_produto_preco_qtd set pc_venda = :venda * (1 - (po_desconto / 100)), "
                                   "vl_markup = :venda * (1 - (po_desconto / 100)) / :base where id_produto = :id"),
                    v);
        else
            platform::db::exec(tr, QStringLiteral("update cad_produto_preco_qtd set pc_venda = :venda * (1 - (po_desconto / 100)) "
                                   "where id_produto = :id"),
                    v);
    }
}

}  // namespace

void setTelaCadastroProdutos(TelaCadastroProdutos* t) { g_telaCadastroProdutos = t; }
void setServicosProduto(ServicosProduto servicos) { g_servicos = std::move(servicos); }
const ServicosProduto& servicosProduto() { return g_servicos; }
void setPastaFotosProdutos(std::function<QString()> pasta) { g_pastaFotos = std::move(pasta); }
QString pastaFotosProdutos() { return g_pastaFotos ? g_pastaFotos() : QString(); }

QString NomeArquivoFotoProduto(const QString& codigo)
{
    QString nome;
    for (const QChar c : codigo.trimmed()) {
        const bool seguro = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_')
                            || c == QLatin1Char('.');
        nome += seguro ? c : QLatin1Char('_');
    }
    while (nome.startsWith(QLatin1Char('.')))
        nome[0] = QLatin1Char('_');
    return nome + QStringLiteral(".jpg");
}

bool RenomeiaFotoProduto(const QString& pasta, const QString& codigoAntigo, const QString& codigoNovo)
{
    if (pasta.isEmpty() || codigoAntigo.trimmed().isEmpty() || codigoNovo.trimmed().isEmpty())
        return false;
    const QDir dir(pasta);
    const QString de = dir.filePath(NomeArquivoFotoProduto(codigoAntigo));
    const QString para = dir.filePath(NomeArquivoFotoProduto(codigoNovo));
    if (de == para || !QFile::exists(de) || QFile::exists(para))
        return false;
    return QFile::rename(de, para);
}

void ValidaCSTProduto(const QString& imposto, int direcao, int codigo)
{
    auto entre = [&](int de, int ate) { return codigo >= de && codigo <= ate; };
    bool valido = false;
    QString mensagem;
    if (imposto == QLatin1String("IPI")) {
        valido = direcao == 1 ? (entre(0, 5) || codigo == 49) : (entre(50, 55) || codigo == 99);
        mensagem = direcao == 1 ? QStringLiteral("Código CST do IPI de Entrada Inválido!") : QStringLiteral("Código CST do IPI de Saída Inválido!");
    } else {
        // PIS and COFINS share one table: exits 0 to 9, 49 and 99.
        valido = direcao == 1 ? (entre(50, 56) || entre(60, 67) || entre(70, 75) || codigo == 98 || codigo == 99)
                              : (entre(0, 9) || codigo == 49 || codigo == 99);
        mensagem = QStringLiteral("Código CST do %1 de %2 Inválido!")
                       .arg(imposto, direcao == 1 ? QStringLiteral("Entrada") : QStringLiteral("Saída"));
    }
    if (!valido)
        refuse(mensagem, Icon::Warning);
}

namespace {

// The losses and minimum quantities show with the parameters' quantity mask,
// as it stands when the products open. The name is required under its
// label, whichever way the fields were declared, so a product without one
// is refused by every save (the post checks it after the rules, which
// leave an empty name empty).
void antesAbrir(DataSet& ds)
{
    if (ds.findFieldDef(QStringLiteral("NM_PRODUTO"))) {
        platform::db::FieldDef& nome = ds.fieldDef(QStringLiteral("NM_PRODUTO"));
        nome.required = true;
        if (nome.displayLabel.isEmpty())
            nome.displayLabel = QStringLiteral("Nome do Produto");
    }
    const QString mascara = platform::db::scalarOr<QString>(
        shared::mainConnection().IBTransaction,
        QStringLiteral("select fm_mascara_quantidade from tab_parametro where id_parametro = 1"), {}, QString());
    for (const char* c : {"QT_PERDA_INCLUIR", "QT_MINIMA_EXIGIR"})
        if (ds.findFieldDef(QString::fromLatin1(c)))
            ds.fieldDef(QString::fromLatin1(c)).displayFormat = mascara;
}

}  // namespace

void InstalaRegrasProduto(TdmProdutos& dm)
{
    auto& p = dm.IBQ_Produto;
    p.BeforeOpen = antesAbrir;
    p.BeforeInsert = antesInserir;
    p.OnNewRecord = [](DataSet& ds) {
        for (const char* c : {"ST_CONTROLAR_LOTE_FABRIC", "ST_CONTROLAR_LOTE_VENDA", "ST_MOSTRAR_ESTOQUE_COMPOSICAO"})
            poe(ds, c, QStringLiteral("N"));
    };
    p.AfterInsert = depoisInserir;
    p.BeforeEdit = antesEditar;
    p.AfterCancel = depoisCancelar;
    p.BeforePost = antesGravar;
    p.BeforeDelete = antesExcluir;
    dm.IBQ_Produtos.BeforePost = [](DataSet& ds) { poe(ds, "DS_CODIGO_IPI", txt(ds, "DS_CODIGO_IPI").remove(QLatin1Char('.'))); };
}

void SalvaProduto(TdmProdutos& dm, const ContextoGravacaoProduto& contexto)
{
    struct Contexto {
        explicit Contexto(const ContextoGravacaoProduto* c) { g_contexto = c; }
        ~Contexto() { g_contexto = nullptr; }
    } emVigor(&contexto);
    SalvaProduto(dm);
}

void SalvaProduto(TdmProdutos& dm)
{
    auto& ds = dm.IBQ_Produto;
    auto& tr = shared::mainConnection().IBTransaction;
    if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
        return;
    if (ds.state() == DataSetState::Insert && nulo(ds, "ID_PRODUTO"))
        poe(ds, "ID_PRODUTO", int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PRODUTO_ID"))));
    auto& e = estado();
    const QString codigoAntigo = ds.state() != DataSetState::Edit                 ? QString()
                                 : g_contexto && g_contexto->temValoresIniciais ? g_contexto->nome_antigo
                                                                                : e.codigoAntigo;
    // The save stands or falls whole: a refused post or a failed write rolls
    // the transaction back and leaves the product in edit or insert with what
    // was typed, its cache as before the save, for another save.
    platform::db::UnitOfWork unidade(tr, {&ds});
    ds.post();
    ds.applyUpdates();
    if (e.reescreveCusto || e.reescreveVenda)
        reescrevePrecosQuantidade(inteiro(ds, "ID_PRODUTO"), valor(ds, "VL_PRECO_BASE"), valor(ds, "VL_VENDA"), e.reescreveCusto,
                                  e.reescreveVenda);
    unidade.commit();
    const int id = inteiro(ds, "ID_PRODUTO");
    if ((e.reescreveCusto || e.reescreveVenda) && telaCadastroProdutos().mostraPrecos())
        telaCadastroProdutos().PopulaGridPrecoQtd();
    if (e.marcaTabelasApp && g_servicos.MarcaTabelasPrecoApp)
        g_servicos.MarcaTabelasPrecoApp(id);
    const QString codigo = txt(ds, "CD_PRODUTO");
    if (!codigoAntigo.isEmpty() && codigo != codigoAntigo && g_pastaFotos)
        RenomeiaFotoProduto(g_pastaFotos(), codigoAntigo, codigo);
    e.reescreveCusto = e.reescreveVenda = e.marcaTabelasApp = false;
    for (Decimal& p : e.precos)
        p = Decimal();
}

void ExcluiProduto(TdmProdutos& dm)
{
    auto& ds = dm.IBQ_Produto;
    auto& tr = shared::mainConnection().IBTransaction;
    const int id = inteiro(ds, "ID_PRODUTO");
    ds.remove();
    platform::db::UnitOfWork unidade(tr, {&ds});
    try {
        platform::db::exec(tr, QStringLiteral("delete from tab_produto_fornecedor where id_produto = :id"), {{"id", id}});
        ds.applyUpdates();
    } catch (...) {
        unidade.rollback();
        // The product comes back as the database still holds it.
        ds.cancelUpdates();
        ds.refresh();
        throw;
    }
    unidade.commit();
}

}  // namespace products

#include "fiscal/forms/UnTabelasICMS.h"

#include "data/UnDmDezeridi.h"
#include "fiscal/UnCadastrosICMS.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "products/UnTabelasICMS.h"
#include "shared/UnWeb.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

// The module's fields are declared on first use, which may be one of these
// registers when it opens before any other of the module's screens.
void declara()
{
    if (DmDezeridi)
        DmDezeridi->DeclaraCampos();
}

// A fixed list of (text, stored value) for a one-letter field.
void opcoes(QComboBox* combo, std::initializer_list<std::pair<const char*, const char*>> itens)
{
    combo->clear();
    combo->addItem(QString(), QVariant());
    for (const auto& [texto, valor] : itens)
        combo->addItem(QString::fromUtf8(texto), QString::fromLatin1(valor));
}

// A row of buttons under the register's form.
QHBoxLayout* linhaBotoesICMS(QFormLayout* formulario)
{
    auto* linha = new QHBoxLayout;
    formulario->addRow(linha);
    return linha;
}

QPushButton* botaoICMS(QHBoxLayout* linha, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nome));
    linha->addWidget(b);
    return b;
}

// Runs a button's action; a refusal has told the user already.
template <class F>
void executaAcaoICMS(F&& acao)
{
    try {
        acao();
    } catch (const platform::SilentAbort&) {
    }
}

// "Duplicação Concluída": a notice that goes away by itself.
void avisaDuplicacaoICMS(QWidget* tela)
{
    auto* aviso = new QLabel(QStringLiteral("Duplicação Concluída"), tela,
                             Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->setMargin(16);
    aviso->show();
    QTimer::singleShot(1000, aviso, &QWidget::close);
}

}  // namespace

TfrmTabelaGrupoICMS::TfrmTabelaGrupoICMS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaGrupoICMS"), QStringLiteral("Grupos de Produtos para ICMS"))
{
    declara();
    if (DmDezeridi)
        usaDados(DmDezeridi->IBQ_Grupo_ICMS);
    texto("DS_GRUPO_ICMS", QStringLiteral("Descrição do Grupo:"));
    // The group in the sales-force app: what its last call answered.
    for (auto [campo, rotulo] : {std::pair{"ID_APP_FORCA_VENDA", "ID no APP:"}, std::pair{"ST_SITUACAO_APP", "Situação no APP:"},
                                 std::pair{"DS_RETORNO_API_APP", "Retorno do APP:"},
                                 std::pair{"DS_MENSAGEM_API_APP", "Mensagem do APP:"}})
        texto(campo, QString::fromUtf8(rotulo))->setReadOnly(true);
    QHBoxLayout* linha = linhaBotoesICMS(formulario);
    btnAtualizarApp = botaoICMS(linha, "btnAtualizarApp", QStringLiteral("Atualizar no APP"));
    btnExcluirApp = botaoICMS(linha, "btnExcluirApp", QStringLiteral("Excluir no APP"));
    linha->addStretch();
    auto grupo = [this] { return dados ? dados->fieldByName(QStringLiteral("ID_GRUPO_ICMS")).asInteger() : 0; };
    auto recarrega = [this] {
        if (dados)
            dados->refresh();
        estadoBotoesApp();
    };
    connect(btnAtualizarApp, &QPushButton::clicked, this, [grupo, recarrega] {
        executaAcaoICMS([&] { fiscal::AtualizaGrupoICMSApp(grupo()); });
        recarrega();
    });
    connect(btnExcluirApp, &QPushButton::clicked, this, [grupo, recarrega] {
        executaAcaoICMS([&] { fiscal::ExcluiGrupoICMSApp(grupo()); });
        recarrega();
    });
    if (dsPadrao)
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { estadoBotoesApp(); });
    estadoBotoesApp();
    cresceParaAFicha();
}

void TfrmTabelaGrupoICMS::estadoBotoesApp()
{
    const QString situacao = dados && dados->active() ? dados->fieldByName(QStringLiteral("ST_SITUACAO_APP")).asString()
                                                      : QString();
    btnExcluirApp->setEnabled(fiscal::PodeExcluirGrupoICMSApp(situacao));
}

TfrmTabelaRegrasICMS::TfrmTabelaRegrasICMS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaRegrasICMS"), QStringLiteral("Regras de Cálculo do ICMS"))
{
    declara();
    if (DmDezeridi)
        usaDados(DmDezeridi->IBQ_Regra_ICMS);
    texto("DS_REGRA_ICMS", QStringLiteral("Descrição da Regra:"));
    lkTributacao = lista("ID_TRIBUT_ICMS", QStringLiteral("Tributação do ICMS (CST):"));
    texto("CD_CSOSN", QStringLiteral("CSOSN (Simples Nacional):"), 3);
    texto("PO_ALIQ_ICMS", QStringLiteral("Alíquota do ICMS (%):"));
    texto("PO_REDUCAO_BC_ICMS", QStringLiteral("Redução da Base do ICMS (%):"));
    texto("PO_REDUCAO_ICMS", QStringLiteral("Diferimento do ICMS (%):"));
    texto("PO_VAL_AGREGADO", QStringLiteral("Margem de Valor Agregado - MVA (%):"));
    texto("PO_ALIQ_ICMS_ST", QStringLiteral("Alíquota do ICMS ST (%):"));
    texto("PO_REDUCAO_ICMS_ST", QStringLiteral("Redução da Base do ICMS ST (%):"));
    texto("PO_ICMS_UF_DEST", QStringLiteral("Alíquota Interna da UF de Destino (%):"));
    texto("PO_ICMS_INTER", QStringLiteral("Alíquota Interestadual (%):"));
    texto("DT_VALIDADE", QStringLiteral("Validade:"));
    texto("CD_CST_IPI", QStringLiteral("CST do IPI:"), 2);
    texto("CD_CST_PIS", QStringLiteral("CST do PIS:"), 2);
    texto("CD_CST_COFINS", QStringLiteral("CST do COFINS:"), 2);
    texto("CD_ENQUADRAMENTO_IPI", QStringLiteral("Enquadramento Legal do IPI:"), 3);
    texto("CD_BENEF", QStringLiteral("Código do Benefício Fiscal:"));
    QHBoxLayout* linha = linhaBotoesICMS(formulario);
    btnDuplicar = botaoICMS(linha, "btnDuplicar", QStringLiteral("Duplicar"));
    linha->addStretch();
    connect(btnDuplicar, &QPushButton::clicked, this, [this] {
        if (!dados || !dados->active())
            return;
        executaAcaoICMS([&] {
            fiscal::DuplicaRegraICMS(*dados);
            avisaDuplicacaoICMS(this);
        });
    });
    cresceParaAFicha();
}

void TfrmTabelaRegrasICMS::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    enche(lkTributacao, products::SqlListaTributacoesICMS());
    binder->refresh();
}

void TfrmTabelaRegrasICMS::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    enche(lkTributacao, products::SqlListaTributacoesICMS());
}

TfrmTabelaRegrasGrupoICMS::TfrmTabelaRegrasGrupoICMS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaRegrasGrupoICMS"), QStringLiteral("Aplicações das Regras de ICMS"))
{
    declara();
    if (DmDezeridi)
        usaDados(DmDezeridi->IBQ_Regra_Grupo);
    lkGrupo = lista("ID_GRUPO_ICMS", QStringLiteral("Grupo de Produtos para ICMS:"));
    lkRegra = lista("ID_REGRA_ICMS", QStringLiteral("Regra de Cálculo do ICMS:"));
    cbUso = lista("CT_CONSUMIDOR_REVENDEDOR", QStringLiteral("Uso da Mercadoria:"));
    opcoes(cbUso, {{"Consumidor", "C"}, {"Revendedor", "R"}, {"Industrialização", "I"}, {"Todos", "T"}});
    cbContribuinte = lista("CT_CONTRIBUINTE_ICMS", QStringLiteral("Destinatário Contribuinte do ICMS:"));
    opcoes(cbContribuinte, {{"Sim", "S"}, {"Não", "N"}, {"Todos", "T"}});
    texto("CD_SG_ESTADO", QStringLiteral("Estados de Destino (ex.: SP;RJ;):"), 0, true);
    texto("CD_SG_ESTADO_ORIGEM", QStringLiteral("Estados de Origem (ex.: SP;):"), 0, true);
    texto("CD_NAT_OPERACAO", QStringLiteral("Tipos de Operação (ex.: ;101;102;):"));
    texto("CD_ORIGEM_MERC", QStringLiteral("Origens da Mercadoria (ex.: 0;1;):"));
    texto("NO_PRIORIDADE", QStringLiteral("Prioridade:"));
    auto* fixar = lista("ST_FIXAR_PRIORIDADE", QStringLiteral("Fixar a Prioridade:"));
    opcoes(fixar, {{"Sim", "S"}, {"Não", "N"}});
    texto("DT_VALIDADE_INICIAL", QStringLiteral("Validade Inicial:"));
    texto("DT_VALIDADE_FINAL", QStringLiteral("Validade Final:"));
    QHBoxLayout* linha = linhaBotoesICMS(formulario);
    btnDuplicar = botaoICMS(linha, "btnDuplicar", QStringLiteral("Duplicar"));
    btnOrigemMercadoria =
        botaoICMS(linha, "btnOrigemMercadoria", QStringLiteral("Consultar Códigos da Origem da Mercadoria"));
    linha->addStretch();
    connect(btnDuplicar, &QPushButton::clicked, this, [this] {
        if (!dados || !dados->active())
            return;
        executaAcaoICMS([&] {
            fiscal::DuplicaRegraGrupoICMS(*dados);
            avisaDuplicacaoICMS(this);
        });
    });
    connect(btnOrigemMercadoria, &QPushButton::clicked, this, [] {
        const QString endereco = fiscal::EnderecoAjudaOrigemMercadoria();
        if (endereco.isEmpty())
            platform::ui::showWarning(QStringLiteral("Endereço da página de ajuda não configurado."));
        else
            shared::openDesktopUrl(QUrl(endereco));
    });
    cresceParaAFicha();
}

void TfrmTabelaRegrasGrupoICMS::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    enche(lkGrupo, products::SqlListaGruposICMS());
    enche(lkRegra, products::SqlListaRegrasICMS());
    binder->refresh();
}

void TfrmTabelaRegrasGrupoICMS::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    // Groups and rules registered meanwhile are offered.
    enche(lkGrupo, products::SqlListaGruposICMS());
    enche(lkRegra, products::SqlListaRegrasICMS());
}

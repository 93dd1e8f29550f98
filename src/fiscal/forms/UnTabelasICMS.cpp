#include "fiscal/forms/UnTabelasICMS.h"

#include "data/UnDmDezeridi.h"
#include "data/forms/ListaLookUpTela.h"
#include "fiscal/UnCadastrosICMS.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "products/UnTabelaPrecoApp.h"
#include "products/UnTabelasICMS.h"
#include "shared/UnWeb.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using platform::db::DataSetState;

namespace {

// The module's fields are declared on first use, which may be one of these
// registers when it opens before any other of the module's screens.
void declara()
{
    if (DmDezeridi)
        DmDezeridi->DeclaraCampos();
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

// "Duplicação Concluída": a notice that goes away by itself on the first
// tick of its timer, without holding the screen. Centred on the screen, or
// over `junto` when given.
void avisaDuplicacaoICMS(QWidget* tela, const QWidget* junto = nullptr)
{
    auto* aviso = new QLabel(QStringLiteral("Duplicação Concluída"), tela,
                             Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    aviso->setObjectName(QStringLiteral("frmMensagem"));
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->setAttribute(Qt::WA_ShowWithoutActivating);
    aviso->setMargin(16);
    aviso->adjustSize();
    if (junto) {
        aviso->move(junto->mapToGlobal(QPoint(0, junto->height())));
    } else if (const QScreen* tela0 = QGuiApplication::primaryScreen()) {
        const QRect r = tela0->availableGeometry();
        aviso->move(r.center() - QPoint(aviso->width() / 2, aviso->height() / 2));
    }
    aviso->show();
    QTimer::singleShot(1000, aviso, &QWidget::close);
}

// A list bound to the field, its empty first entry shown as `vazio`.
void encheICMS(QComboBox* combo, const QString& consulta, const QString& vazio, void (*enche)(QComboBox*, const QString&))
{
    enche(combo, consulta);
    combo->setItemText(0, vazio);
}

// Keeps only the digits 0 to 9, backspace and the paste key; any other
// typed character is dropped without a word.
class SoDigitosICMS : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(alvo, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Paste) || k->key() == Qt::Key_Backspace)
            return false;
        const QString t = k->text();
        if (t.isEmpty() || !t.at(0).isPrint())
            return false;  // navigation and editing keys
        return !(t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9'));
    }
};

// Typed text goes to upper case where the cursor is.
void maiusculasICMS(QLineEdit* ed)
{
    QObject::connect(ed, &QLineEdit::textEdited, ed, [ed](const QString& t) {
        const int pos = ed->cursorPosition();
        ed->setText(t.toUpper());
        ed->setCursorPosition(pos);
    });
}

QLineEdit* editorICMS(const char* campo, int largura = 0)
{
    auto* ed = new QLineEdit;
    ed->setObjectName(QLatin1String(campo));
    if (largura > 0)
        ed->setMinimumWidth(largura);
    return ed;
}

QComboBox* listaICMS(const char* nome)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(nome));
    combo->setMinimumContentsLength(30);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

int campoInteiroICMS(platform::db::DataSet* ds, const char* campo)
{
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QLatin1String(campo)).toInt() : 0;
}

QString campoTextoICMS(platform::db::DataSet* ds, const char* campo)
{
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QLatin1String(campo)).toString().trimmed() : QString();
}

}  // namespace

// --- ICMS groups ---------------------------------------------------------------------------------------

TfrmTabelaGrupoICMS::TfrmTabelaGrupoICMS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaGrupoICMS"), QStringLiteral("Grupos de Produtos para ICMS"))
{
    declara();
    if (DmDezeridi)
        usaDados(DmDezeridi->IBQ_Grupo_ICMS);
    pcFicha = new QTabWidget;
    pcFicha->setObjectName(QStringLiteral("pcFicha"));

    auto* gerais = new QWidget;
    gerais->setObjectName(QStringLiteral("TabSheet1"));
    auto* fg = new QFormLayout(gerais);
    QLineEdit* descricao = editorICMS("DS_GRUPO_ICMS", 320);
    descricao->setMaxLength(50);
    binder->bind(descricao, QStringLiteral("DS_GRUPO_ICMS"));
    fg->addRow(QStringLiteral("Descrição do Grupo"), descricao);
    titulo("DS_GRUPO_ICMS", QStringLiteral("Descrição do Grupo"));
    pcFicha->addTab(gerais, QStringLiteral("1. Dados Gerais"));

    // The group in the sales-force app: what its last call answered.
    auto* app = new QWidget;
    app->setObjectName(QStringLiteral("TabSheet2"));
    auto* fa = new QFormLayout(app);
    for (auto [campo, rotulo] : {std::pair{"ID_APP_FORCA_VENDA", "ID no APP"}, std::pair{"DS_RETORNO_API_APP", "Retorno da API"},
                                 std::pair{"DS_MENSAGEM_API_APP", "Mensagem da API"}}) {
        QLineEdit* ed = editorICMS(campo, 320);
        binder->bind(ed, QLatin1String(campo));
        fa->addRow(QString::fromUtf8(rotulo), ed);
    }
    edtSituacaoApp = editorICMS("edtSituacaoApp", 320);
    edtSituacaoApp->setReadOnly(true);
    fa->addRow(QStringLiteral("Situação no APP"), edtSituacaoApp);
    binder->setReadOnly(app, true);
    auto* botoes = new QHBoxLayout;
    btnAtualizarApp = shell::forms::botaoNomeado(QStringLiteral("btnAtualizarApp"), QStringLiteral("Atualizar no APP"), app);
    btnExcluirApp = shell::forms::botaoNomeado(QStringLiteral("btnExcluirApp"), QStringLiteral("Excluir no APP"), app);
    botoes->addWidget(btnAtualizarApp);
    botoes->addWidget(btnExcluirApp);
    botoes->addStretch();
    fa->addRow(botoes);
    pcFicha->addTab(app, QStringLiteral("2. APP Força de Vendas"));
    formulario->addRow(pcFicha);

    auto grupo = [this] { return campoInteiroICMS(dados, "ID_GRUPO_ICMS"); };
    auto recarrega = [this] {
        if (dados)
            dados->refresh();
        QCoreApplication::processEvents();
        estadoBotoesApp();
    };
    connect(btnAtualizarApp, &QPushButton::clicked, this, [grupo, recarrega] {
        executaAcaoICMS([&] { fiscal::AtualizaGrupoICMSApp(grupo()); });
        recarrega();
    });
    connect(btnExcluirApp, &QPushButton::clicked, this, [this, grupo, recarrega] {
        executaAcaoICMS([&] { fiscal::ExcluiGrupoICMSApp(grupo()); });
        recarrega();
        if (dados)
            dados->refresh();
        mostraGrupo();
    });
    // The toolbar belongs to the group's data: hidden on the app's page.
    connect(pcFicha, &QTabWidget::currentChanged, this, [this] { mostraBarraGrupo(); });
    connect(pc, &QTabWidget::currentChanged, this, [this] { mostraBarraGrupo(); });
    if (dsPadrao) {
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { mostraGrupo(); });
        connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { mostraGrupo(); });
    }
    mostraGrupo();
    cresceParaAFicha();
}

void TfrmTabelaGrupoICMS::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    // The activation shows the toolbar again; the rights are known now.
    barraOculta_ = false;
    mostraBarraGrupo();
    estadoBotoesApp();
}

void TfrmTabelaGrupoICMS::mostraBarraGrupo()
{
    const bool esconder = pc->currentIndex() == 0 && pcFicha->currentIndex() == 1;
    if (esconder == barraOculta_)
        return;
    if (TfrmClassePrincipal* mw = principal()) {
        mw->MostraBarraRegistro(!esconder);
        barraOculta_ = esconder;
    }
}

void TfrmTabelaGrupoICMS::mostraGrupo()
{
    const QString nome = campoTextoICMS(dados, "DS_GRUPO_ICMS");
    setWindowTitle(nome.isEmpty() ? QStringLiteral("Grupos de Produtos para ICMS")
                                  : QStringLiteral("Grupos de Produtos para ICMS - ") + nome);
    edtSituacaoApp->setText(products::DescricaoSituacaoApp(campoTextoICMS(dados, "ST_SITUACAO_APP")));
    estadoBotoesApp();
}

void TfrmTabelaGrupoICMS::estadoBotoesApp()
{
    shell::forms::habilitaPorDireito(btnExcluirApp, fiscal::PodeExcluirGrupoICMSApp(campoTextoICMS(dados, "ST_SITUACAO_APP")));
}

// --- ICMS rules ----------------------------------------------------------------------------------------

TfrmTabelaRegrasICMS::TfrmTabelaRegrasICMS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaRegrasICMS"), QStringLiteral("Regras de Cálculo do ICMS"))
{
    declara();
    if (DmDezeridi)
        usaDados(DmDezeridi->IBQ_Regra_ICMS);
    auto liga = [this](QLineEdit* ed, const char* campo, const char* rotulo) {
        binder->bind(ed, QLatin1String(campo));
        titulo(campo, QString::fromUtf8(rotulo));
        return ed;
    };
    auto ligaLista = [this](QComboBox* combo, const char* campo, const char* rotulo) {
        binder->bind(combo, QLatin1String(campo));
        titulo(campo, QString::fromUtf8(rotulo));
        return combo;
    };
    auto ligaMarca = [this](const char* campo, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto));
        c->setObjectName(QLatin1String(campo));
        binder->bind(c, QLatin1String(campo));
        return c;
    };

    QLineEdit* descricao = liga(editorICMS("DS_REGRA_ICMS", 360), "DS_REGRA_ICMS", "Descrição da Regra");
    descricao->setMaxLength(50);
    formulario->addRow(QStringLiteral("Descrição da Regra"), descricao);

    pcRegra = new QTabWidget;
    pcRegra->setObjectName(QStringLiteral("pcRegra"));

    // 1. ICMS: the situation, the rates and the interstate share.
    auto* icms = new QWidget;
    icms->setObjectName(QStringLiteral("TabSheet1"));
    auto* vi = new QVBoxLayout(icms);
    auto* gbSituacao = new QGroupBox(QStringLiteral("Situação Tributária"));
    auto* fs = new QFormLayout(gbSituacao);
    lkTributacao = ligaLista(listaICMS("ID_TRIBUT_ICMS"), "ID_TRIBUT_ICMS", "CST ICMS");
    fs->addRow(QStringLiteral("CST ICMS"), lkTributacao);
    edtExplicacaoCST = editorICMS("edtExplicacaoCST", 360);
    edtExplicacaoCST->setReadOnly(true);
    edtExplicacaoCST->setFocusPolicy(Qt::NoFocus);
    fs->addRow(QString(), edtExplicacaoCST);
    lkCSOSN = ligaLista(listaICMS("CD_CSOSN"), "CD_CSOSN", "CSOSN");
    fs->addRow(QStringLiteral("CSOSN"), lkCSOSN);
    vi->addWidget(gbSituacao);

    auto* gbAliquotas = new QGroupBox(QStringLiteral("Alíquotas e Reduções"));
    auto* ga = new QGridLayout(gbAliquotas);
    const std::pair<const char*, const char*> taxas[] = {
        {"PO_ALIQ_ICMS", "Aliquota do ICMS"},
        {"PO_REDUCAO_BC_ICMS", "Redução da Base de Cálculo"},
        {"PO_REDUCAO_ICMS", "Percentual do Diferimento"},
        {"PO_VAL_AGREGADO", "Margem de Valor Agregado (MVA)"},
        {"PO_ALIQ_ICMS_ST", "Aliquota do ICMS/ST"},
        {"PO_REDUCAO_ICMS_ST", "Redução da Base de Cálculo ST"},
    };
    int n = 0;
    for (const auto& [campo, rotulo] : taxas) {
        const int linha = n % 3;
        const int coluna = (n / 3) * 2;
        ga->addWidget(new QLabel(QString::fromUtf8(rotulo)), linha, coluna);
        ga->addWidget(liga(editorICMS(campo, 90), campo, rotulo), linha, coluna + 1);
        ++n;
    }
    ga->addWidget(ligaMarca("ST_CARGA_MEDIA", "Aplicar Carga Média do Cliente"), 3, 0, 1, 2);
    ga->addWidget(ligaMarca("ST_BASE_REAL_ICMS_ST", "Usar a base de cálculo real para ICMS/ST"), 3, 2, 1, 2);
    vi->addWidget(gbAliquotas);

    auto* gbDifal = new QGroupBox(QStringLiteral("Difal"));
    auto* gd = new QGridLayout(gbDifal);
    chkUsarAliquotaEfetiva =
        ligaMarca("ST_USAR_ALIQ_EFET_ICMS_DIFAL", "Usar a alíquota efetiva do ICMS para calcular o Difal");
    gd->addWidget(chkUsarAliquotaEfetiva, 0, 0, 1, 2);
    gd->addWidget(new QLabel(QStringLiteral("Alíquota efetiva do ICMS para operações internas")), 1, 0);
    edtAliquotaEfetiva = liga(editorICMS("PO_ICMS_UF_DEST", 90), "PO_ICMS_UF_DEST",
                              "Alíquota efetiva do ICMS para operações internas");
    gd->addWidget(edtAliquotaEfetiva, 1, 1);
    chkConvenio = ligaMarca("ST_EXISTE_CONVENIO_PROTOCOLO", "Existe Convênio ou Protocolo firmado com o estado de destino,");
    gd->addWidget(chkConvenio, 2, 0, 1, 2);
    auto* convenio = new QLabel(QStringLiteral("ficando o REMETENTE como responsável pelo recolhimento do Difal."));
    convenio->setIndent(22);
    convenio->setBuddy(chkConvenio);
    gd->addWidget(convenio, 3, 0, 1, 2);
    gd->setColumnStretch(2, 1);
    vi->addWidget(gbDifal);
    vi->addStretch();
    pcRegra->addTab(icms, QStringLiteral("1. ICMS"));

    // 2. Other taxes: the situations that replace the product's.
    auto* outros = new QWidget;
    outros->setObjectName(QStringLiteral("TabSheet2"));
    auto* fo = new QFormLayout(outros);
    auto* avisoOutros = new QLabel(QStringLiteral("AVISO: Estas informações são opcionais e deverão ser preenchidas apenas "
                                                  "quando for necessário usar um CST diferente do indicado no cadastro do "
                                                  "produto."));
    avisoOutros->setObjectName(QStringLiteral("lblAvisoOutrosImpostos"));
    avisoOutros->setWordWrap(true);
    fo->addRow(avisoOutros);
    lkCSTIPI = ligaLista(listaICMS("CD_CST_IPI"), "CD_CST_IPI", "CST IPI");
    fo->addRow(QStringLiteral("CST IPI"), lkCSTIPI);
    edtEnquadramentoIPI = liga(editorICMS("CD_ENQUADRAMENTO_IPI", 90), "CD_ENQUADRAMENTO_IPI", "Código de Enquadramento Legal do IPI");
    edtEnquadramentoIPI->setMaxLength(3);
    edtEnquadramentoIPI->installEventFilter(new SoDigitosICMS(edtEnquadramentoIPI));
    fo->addRow(QStringLiteral("Código de Enquadramento Legal do IPI"), edtEnquadramentoIPI);
    lkCSTPIS = ligaLista(listaICMS("CD_CST_PIS"), "CD_CST_PIS", "CST PIS");
    fo->addRow(QStringLiteral("CST PIS"), lkCSTPIS);
    lkCSTCOFINS = ligaLista(listaICMS("CD_CST_COFINS"), "CD_CST_COFINS", "CST COFINS");
    fo->addRow(QStringLiteral("CST COFINS"), lkCSTCOFINS);
    pcRegra->addTab(outros, QStringLiteral("2. Outros Impostos"));

    // 3. The text for the printed document.
    auto* adicionais = new QWidget;
    adicionais->setObjectName(QStringLiteral("TabSheet3"));
    auto* va = new QVBoxLayout(adicionais);
    va->addWidget(new QLabel(QStringLiteral("Mensagem para o Fisco (impressa no documento)")));
    auto* mensagem = new QPlainTextEdit;
    mensagem->setObjectName(QStringLiteral("TX_MSG_FISCO"));
    mensagem->setTabChangesFocus(true);
    binder->bind(mensagem, QStringLiteral("TX_MSG_FISCO"));
    va->addWidget(mensagem);
    // The benefit code beside the notice on what it does and does not say.
    auto* beneficio = new QHBoxLayout;
    beneficio->addWidget(new QLabel(QStringLiteral("Código de Benefício Fiscal")));
    edtBeneficio = liga(editorICMS("CD_BENEF"), "CD_BENEF", "Código de Benefício Fiscal");
    maiusculasICMS(edtBeneficio);
    beneficio->addWidget(edtBeneficio);
    beneficio->addStretch();
    va->addLayout(beneficio);
    auto* observacoes = new QLabel(QStringLiteral(
        "OBSERVAÇÕES: A indicação do Código do Benefício Fiscal não isenta nem proíbe a colocação do texto de "
        "embasamento legal correspondente na NF-e.\r\nVerifique a tabela de códigos permitidos pela Receita do seu "
        "Estado. As regras da Receita permitem apenas  as opções: NULO, VAZIO, SEM CBENEF, SEM cBenef, em branco ou "
        "um código de 8 ou 10 caracteres."));
    observacoes->setObjectName(QStringLiteral("lblObservacoesBeneficio"));
    observacoes->setWordWrap(true);
    va->addWidget(observacoes);
    pcRegra->addTab(adicionais, QStringLiteral("3. Dados Adicionais"));
    formulario->addRow(pcRegra);

    auto* linha = new QHBoxLayout;
    btnDuplicar = shell::forms::botaoNomeado(QStringLiteral("btnDuplicar"), QStringLiteral("Duplicar"), ficha);
    linha->addWidget(btnDuplicar);
    linha->addStretch();
    formulario->addRow(linha);
    connect(btnDuplicar, &QPushButton::clicked, this, [this, descricao] {
        if (!dados || !dados->active())
            return;
        executaAcaoICMS([&] {
            fiscal::DuplicaRegraICMS(*dados);
            avisaDuplicacaoICMS(this);
            descricao->setFocus();
        });
    });

    connect(chkUsarAliquotaEfetiva, &QCheckBox::clicked, this, [this] { estadoAliquotaEfetiva(); });
    connect(chkConvenio, &QCheckBox::clicked, this, [this] { estadoAliquotaEfetiva(); });
    connect(lkTributacao, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { mostraRegra(); });
    // Entering the record page starts on "1. ICMS".
    connect(pc, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 0)
            pcRegra->setCurrentIndex(0);
    });
    if (dsPadrao) {
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { mostraRegra(); });
        connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { mostraRegra(); });
    }
    // The grid's columns, in this order, under their short titles.
    static const std::pair<const char*, const char*> colunasGrade[] = {
        {"DS_REGRA_ICMS", nullptr},
        {"ID_TRIBUT_ICMS", "CST ICMS"},
        {"CD_CSOSN", "CSOSN"},
        {"PO_ALIQ_ICMS", "ICMS"},
        {"PO_REDUCAO_BC_ICMS", "Red. BC"},
        {"PO_REDUCAO_ICMS", "Diferimento"},
        {"PO_ALIQ_ICMS_ST", "ICMS/ST"},
        {"PO_REDUCAO_ICMS_ST", "Red. BC ST"},
        {"ST_CARGA_MEDIA", "Carga Média"},
        {"PO_VAL_AGREGADO", "MVA"},
        {"ST_BASE_REAL_ICMS_ST", "BC Real ICMS/ST"},
        {"ST_USAR_ALIQ_EFET_ICMS_DIFAL", "Alíquotas Efetivas p/ Difal"},
        {"PO_ICMS_UF_DEST", "ICMS Interno Efetivo"},
        {"ST_EXISTE_CONVENIO_PROTOCOLO", "Tem Convênio"},
        {"CD_CST_IPI", "CST IPI"},
        {"CD_ENQUADRAMENTO_IPI", "Cod. Enquadramento IPI"},
        {"CD_CST_PIS", "CST PIS"},
        {"CD_CST_COFINS", "CST COFINS"},
    };
    QStringList ordem;
    for (const auto& [campo, rotulo] : colunasGrade) {
        ordem << QLatin1String(campo);
        if (rotulo)
            titulo(campo, QString::fromUtf8(rotulo));
    }
    if (DBGrid1)
        platform::ui::keepColumnOrder(DBGrid1, ordem);
    estadoAliquotaEfetiva();
    cresceParaAFicha();
}

void TfrmTabelaRegrasICMS::reabreListas()
{
    encheICMS(lkTributacao, products::SqlListaTributacoesICMS(), QString(), &enche);
    encheICMS(lkCSOSN, fiscal::SqlListaICMS(fiscal::ListaICMS::CSOSN), QStringLiteral("<NENHUM>"), &enche);
    encheICMS(lkCSTIPI, fiscal::SqlListaICMS(fiscal::ListaICMS::CSTIPI), QStringLiteral("<NENHUM>"), &enche);
    encheICMS(lkCSTPIS, fiscal::SqlListaICMS(fiscal::ListaICMS::CSTPIS), QStringLiteral("<NENHUM>"), &enche);
    encheICMS(lkCSTCOFINS, fiscal::SqlListaICMS(fiscal::ListaICMS::CSTCOFINS), QStringLiteral("<NENHUM>"), &enche);
}

void TfrmTabelaRegrasICMS::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    reabreListas();
    binder->refresh();
    mostraRegra();
}

void TfrmTabelaRegrasICMS::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    reabreListas();
    binder->refresh();
}

void TfrmTabelaRegrasICMS::mostraRegra()
{
    // The explanation follows the situation chosen; a rule without id has none yet.
    // (Situation 00 has the id 0: only the empty entry is no situation.)
    const QVariant situacao = lkTributacao->currentData();
    edtExplicacaoCST->setText(situacao.isValid() ? fiscal::ExplicacaoTributacaoICMS(situacao.toInt()) : QString());
    edtExplicacaoCST->setCursorPosition(0);
    estadoAliquotaEfetiva();
}

void TfrmTabelaRegrasICMS::estadoAliquotaEfetiva()
{
    // The effective rate is typed only while it is the one the DIFAL uses.
    const bool usar = chkUsarAliquotaEfetiva->isChecked();
    binder->setReadOnly(edtAliquotaEfetiva, !usar);
    edtAliquotaEfetiva->setFocusPolicy(usar ? Qt::StrongFocus : Qt::NoFocus);
    edtAliquotaEfetiva->setStyleSheet(usar ? QStringLiteral("QLineEdit { background: white; }")
                                           : QStringLiteral("QLineEdit { background: silver; }"));
}

// --- rule applications ---------------------------------------------------------------------------------

TfrmTabelaRegrasGrupoICMS::TfrmTabelaRegrasGrupoICMS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaRegrasGrupoICMS"), QStringLiteral("Aplicações das Regras de ICMS"))
{
    declara();
    if (DmDezeridi)
        usaDados(DmDezeridi->IBQ_Regra_Grupo);
    auto liga = [this](QLineEdit* ed, const char* campo, const char* rotulo, bool maiusculas = false) {
        binder->bind(ed, QLatin1String(campo));
        titulo(campo, QString::fromUtf8(rotulo));
        if (maiusculas)
            maiusculasICMS(ed);
        return ed;
    };
    auto ligaLista = [this](QComboBox* combo, const char* campo, const char* rotulo) {
        binder->bind(combo, QLatin1String(campo));
        titulo(campo, QString::fromUtf8(rotulo));
        return combo;
    };
    auto pequeno = [this](const char* nome, const char* dica, const char* texto) {
        QPushButton* b = shell::forms::botaoNomeado(QLatin1String(nome), QString::fromUtf8(texto), ficha);
        b->setToolTip(QString::fromUtf8(dica));
        return b;
    };
    // A row of an editor and its shortcuts.
    auto comBotoes = [](QWidget* editor, std::initializer_list<QPushButton*> botoes) {
        auto* h = new QHBoxLayout;
        h->addWidget(editor, 1);
        for (QPushButton* b : botoes)
            h->addWidget(b);
        return h;
    };

    // Características do Produto.
    auto* gbProduto = new QGroupBox(QStringLiteral("Características do Produto"));
    auto* fp = new QFormLayout(gbProduto);
    lkGrupo = ligaLista(listaICMS("ID_GRUPO_ICMS"), "ID_GRUPO_ICMS", "Grupo de Tributação");
    btnConsultarGrupo = pequeno("btnConsultarGrupo", "Consultar grupo de produtos para ICMS", "Consultar");
    btnIncluirGrupo = pequeno("btnIncluirGrupo", "Incluir novo grupo de produtos para ICMS", "Incluir");
    fp->addRow(QStringLiteral("Grupo de Produtos para ICMS"), comBotoes(lkGrupo, {btnConsultarGrupo, btnIncluirGrupo}));
    QLineEdit* origem = liga(editorICMS("CD_ORIGEM_MERC", 200), "CD_ORIGEM_MERC", "Origem");
    btnOrigemMercadoria = pequeno("btnOrigemMercadoria", "Consultar Códigos da Origem da Mercadoria", "Códigos da Origem");
    fp->addRow(QStringLiteral("Código da Origem do Produto"), comBotoes(origem, {btnOrigemMercadoria}));

    // Características do Emitente.
    auto* gbEmitente = new QGroupBox(QStringLiteral("Características do Emitente"));
    auto* fe = new QFormLayout(gbEmitente);
    lkRegimeEmitente = ligaLista(listaICMS("ID_REGIME_TRIBUT_EMIT"), "ID_REGIME_TRIBUT_EMIT", "Regime Emitente");
    fe->addRow(QStringLiteral("Regime Tributário"), lkRegimeEmitente);
    QLineEdit* estadosOrigem = liga(editorICMS("CD_SG_ESTADO_ORIGEM", 200), "CD_SG_ESTADO_ORIGEM", "Estados de Origem", true);
    btnIncluirEstadoOrigem = pequeno("btnIncluirEstadoOrigem", "Incluir um novo estado de origem", "Incluir");
    fe->addRow(QStringLiteral("Estados de Origem"), comBotoes(estadosOrigem, {btnIncluirEstadoOrigem}));

    // Características da Operação.
    auto* gbOperacao = new QGroupBox(QStringLiteral("Características da Operação"));
    auto* fop = new QFormLayout(gbOperacao);
    QLineEdit* naturezas = liga(editorICMS("CD_NAT_OPERACAO", 200), "CD_NAT_OPERACAO", "Naturezas de Operação", true);
    btnIncluirNatureza = pequeno("btnIncluirNatureza", "Incluir uma nova Natureza de Operação", "Incluir");
    fop->addRow(QStringLiteral("Naturezas de Operação"), comBotoes(naturezas, {btnIncluirNatureza}));
    auto* datas = new QHBoxLayout;
    QLineEdit* inicio = liga(editorICMS("DT_VALIDADE_INICIAL", 100), "DT_VALIDADE_INICIAL", "Início da Emissão");
    QLineEdit* fim = liga(editorICMS("DT_VALIDADE_FINAL", 100), "DT_VALIDADE_FINAL", "Final da Emissão");
    inicio->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    fim->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    datas->addWidget(inicio);
    datas->addWidget(new QLabel(QStringLiteral("Final da Emissão")));
    datas->addWidget(fim);
    datas->addStretch();
    fop->addRow(QStringLiteral("Início da Emissão"), datas);

    // Características do Destinatário.
    auto* gbDestinatario = new QGroupBox(QStringLiteral("Características do Destinatário"));
    auto* fd = new QFormLayout(gbDestinatario);
    lkRegimeDestinatario = ligaLista(listaICMS("ID_REGIME_TRIBUT_DEST"), "ID_REGIME_TRIBUT_DEST", "Regime Destinatário");
    fd->addRow(QStringLiteral("Regime Tributário"), lkRegimeDestinatario);
    QLineEdit* estadosDestino = liga(editorICMS("CD_SG_ESTADO", 200), "CD_SG_ESTADO", "Estados de Destino", true);
    btnIncluirEstadoDestino = pequeno("btnIncluirEstadoDestino", "Incluir um novo estado de destino", "Incluir");
    fd->addRow(QStringLiteral("Estados de Destino"), comBotoes(estadosDestino, {btnIncluirEstadoDestino}));
    cbUso = ligaLista(listaICMS("CT_CONSUMIDOR_REVENDEDOR"), "CT_CONSUMIDOR_REVENDEDOR", "Uso do Produto");
    cbUso->setMinimumContentsLength(18);
    data::forms::encheOpcoesFixas(cbUso, {{QString(), QVariant()},
                                          {QStringLiteral("Consumo Final"), QStringLiteral("C")},
                                          {QStringLiteral("Revenda"), QStringLiteral("R")},
                                          {QStringLiteral("Industrialização"), QStringLiteral("I")},
                                          {QStringLiteral("Todos"), QStringLiteral("T")}});
    fd->addRow(QStringLiteral("Uso do Produto"), cbUso);
    cbContribuinte = ligaLista(listaICMS("CT_CONTRIBUINTE_ICMS"), "CT_CONTRIBUINTE_ICMS", "Contribuinte do ICMS");
    cbContribuinte->setMinimumContentsLength(18);
    data::forms::encheOpcoesFixas(cbContribuinte, {{QString(), QVariant()},
                                                   {QStringLiteral("Contribuinte"), QStringLiteral("S")},
                                                   {QStringLiteral("Não Contribuinte"), QStringLiteral("N")},
                                                   {QStringLiteral("Todos"), QStringLiteral("T")}});
    fd->addRow(QStringLiteral("Contribuinte do ICMS"), cbContribuinte);

    // Aplicação da Regra.
    auto* gbRegra = new QGroupBox(QStringLiteral("Aplicação da Regra"));
    auto* fr = new QFormLayout(gbRegra);
    lkRegra = ligaLista(listaICMS("ID_REGRA_ICMS"), "ID_REGRA_ICMS", "Regra a Ser Aplicada");
    btnConsultarRegra = pequeno("btnConsultarRegra", "Consultar regra de cálculo do ICMS", "Consultar");
    btnIncluirRegra = pequeno("btnIncluirRegra", "Incluir uma nova regra de cálculo do ICMS", "Incluir");
    fr->addRow(QStringLiteral("Regra do Cálculo de ICMS"), comBotoes(lkRegra, {btnConsultarRegra, btnIncluirRegra}));
    edtPrioridade = liga(editorICMS("NO_PRIORIDADE", 80), "NO_PRIORIDADE", "Prioridade");
    chkFixarPrioridade = new QCheckBox(QStringLiteral("Fixar prioridade desta regra"));
    chkFixarPrioridade->setObjectName(QStringLiteral("ST_FIXAR_PRIORIDADE"));
    binder->bind(chkFixarPrioridade, QStringLiteral("ST_FIXAR_PRIORIDADE"));
    auto* prioridade = new QHBoxLayout;
    prioridade->addWidget(edtPrioridade);
    prioridade->addWidget(chkFixarPrioridade);
    prioridade->addStretch();
    fr->addRow(QStringLiteral("Prioridade desta Regra"), prioridade);

    auto* grade = new QGridLayout;
    grade->addWidget(gbProduto, 0, 0);
    grade->addWidget(gbEmitente, 0, 1);
    grade->addWidget(gbOperacao, 1, 0);
    grade->addWidget(gbDestinatario, 1, 1);
    grade->addWidget(gbRegra, 2, 0, 1, 2);
    formulario->addRow(grade);

    auto* linha = new QHBoxLayout;
    btnDuplicar = shell::forms::botaoNomeado(QStringLiteral("btnDuplicar"), QStringLiteral("Duplicar"), ficha);
    linha->addWidget(btnDuplicar);
    linha->addStretch();
    formulario->addRow(linha);

    connect(btnDuplicar, &QPushButton::clicked, this, [this] {
        if (!dados || !dados->active())
            return;
        executaAcaoICMS([&] {
            fiscal::DuplicaRegraGrupoICMS(*dados);
            binder->refresh();
            avisaDuplicacaoICMS(this, btnDuplicar);
            lkGrupo->setFocus();
        });
        estadoBotoes();
    });
    connect(btnOrigemMercadoria, &QPushButton::clicked, this, [] {
        const QString endereco = fiscal::EnderecoAjudaOrigemMercadoria();
        if (endereco.isEmpty())
            platform::ui::showWarning(QStringLiteral("Endereço da página de ajuda não configurado."));
        else
            shared::openDesktopUrl(QUrl(endereco));
    });
    const std::pair<QPushButton*, const char*> registros[] = {
        {btnIncluirGrupo, "TfrmTabelaGrupoICMS"},        {btnIncluirRegra, "TfrmTabelaRegrasICMS"},
        {btnIncluirEstadoOrigem, "TfrmCadastroEstado"},  {btnIncluirEstadoDestino, "TfrmCadastroEstado"},
        {btnIncluirNatureza, "TfrmNaturezaOperacao"},
    };
    for (const auto& [b, classe] : registros)
        connect(b, &QPushButton::clicked, this, [this, c = QLatin1String(classe)] { abreTela(c); });
    connect(btnConsultarGrupo, &QPushButton::clicked, this, [this] {
        consulta(QStringLiteral("TfrmTabelaGrupoICMS"), QStringLiteral("ID_GRUPO_ICMS"), lkGrupo->currentData().toInt());
    });
    connect(btnConsultarRegra, &QPushButton::clicked, this, [this] {
        consulta(QStringLiteral("TfrmTabelaRegrasICMS"), QStringLiteral("ID_REGRA_ICMS"), lkRegra->currentData().toInt());
    });
    for (QComboBox* c : {lkGrupo, lkRegra})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { estadoBotoes(); });
    connect(chkFixarPrioridade, &QCheckBox::clicked, this, [this] { estadoBotoes(); });
    if (dsPadrao) {
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { estadoBotoes(); });
        connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { estadoBotoes(); });
    }
    estadoBotoes();
    cresceParaAFicha();
}

void TfrmTabelaRegrasGrupoICMS::reabreListas()
{
    encheICMS(lkGrupo, products::SqlListaGruposICMS(), QStringLiteral("<TODOS>"), &enche);
    encheICMS(lkRegra, products::SqlListaRegrasICMS(), QString(), &enche);
    encheICMS(lkRegimeEmitente, fiscal::SqlListaICMS(fiscal::ListaICMS::RegimeEmitente), QStringLiteral("<TODOS>"), &enche);
    encheICMS(lkRegimeDestinatario, fiscal::SqlListaICMS(fiscal::ListaICMS::RegimeDestinatario), QStringLiteral("<TODOS>"),
              &enche);
}

void TfrmTabelaRegrasGrupoICMS::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    reabreListas();
    binder->refresh();
    estadoBotoes();
}

void TfrmTabelaRegrasGrupoICMS::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    // Groups, rules and regimes registered meanwhile are offered.
    reabreListas();
    binder->refresh();
    estadoBotoes();
}

void TfrmTabelaRegrasGrupoICMS::estadoBotoes()
{
    btnConsultarGrupo->setEnabled(lkGrupo->currentData().toInt() != 0);
    btnConsultarRegra->setEnabled(lkRegra->currentData().toInt() != 0);
    const bool inserindo = dados && dados->state() == DataSetState::Insert;
    btnDuplicar->setEnabled(inserindo || (dados && dados->active() && !dados->isEmpty()));
    edtPrioridade->setEnabled(chkFixarPrioridade->isChecked());
}

void TfrmTabelaRegrasGrupoICMS::consulta(const QString& classe, const QString& campo, int id)
{
    if (id == 0)
        return;
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        menu->AbreRegistro(classe, campo, id, false);
    else
        shell::forms::AvisaRotinaIndisponivel();
}

#include "fiscal/forms/UnGerarSpedFiscalPisCofins2.h"
#include "people/forms/UnInformacoesEmpresa.h"
#include "shared/UnDatas.h"

#include "fiscal/UnSpedFiscal.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "fiscal/forms/UnGerarSpedFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "fiscal/UnEfdContribuicoesVerificacoes.h"
#include "shared/MainConnection.h"
#include "shared/UnShell.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLineEdit* valorEdit(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setAlignment(Qt::AlignRight);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,14}(,[0-9]{0,2})?")), e));
    e->setText(QStringLiteral("0,00"));
    e->setMaximumWidth(160);
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        const auto v = platform::Decimal::parseBrazilian(e->text().trimmed());
        e->setText((v ? *v : platform::Decimal()).toBrazilian(2, true));
    });
    return e;
}

platform::Decimal valorDe(const QLineEdit* e)
{
    const auto v = platform::Decimal::parseBrazilian(e->text().trimmed());
    return v ? *v : platform::Decimal();
}

QSpinBox* inteiroEdit(QWidget* pai, const QString& nome, int maximo)
{
    auto* e = new QSpinBox(pai);
    e->setObjectName(nome);
    e->setRange(0, maximo);
    e->setMaximumWidth(80);
    return e;
}

// The group of block M amounts and codes of one contribution.
struct GrupoContribuicao {
    QLineEdit *ret, *outDed, *retCum, *outDedCum;
    QSpinBox* numeroCampo;
    QLineEdit* codRec;
    QSpinBox* contrib;
};

GrupoContribuicao montaAba(QWidget* aba, const QString& m200, const QString& m205, const QString& m210)
{
    auto* layout = new QVBoxLayout(aba);
    auto* g1 = new QGroupBox(QStringLiteral("Registro ") + m200, aba);
    auto* f1 = new QFormLayout(g1);
    GrupoContribuicao g{};
    g.ret = valorEdit(g1, QStringLiteral("ceVL_RET_NC_") + m200);
    g.outDed = valorEdit(g1, QStringLiteral("ceVL_OUT_DED_NC_") + m200);
    g.retCum = valorEdit(g1, QStringLiteral("ceVL_RET_CUM_") + m200);
    g.outDedCum = valorEdit(g1, QStringLiteral("ceVL_OUT_DED_CUM_") + m200);
    f1->addRow(QStringLiteral("Valor Retido na Fonte Deduzido no Período"), g.ret);
    f1->addRow(QStringLiteral("Outras Deduções no Período"), g.outDed);
    f1->addRow(QStringLiteral("Valor Retido na Fonte Deduzido Cumulativa no Período"), g.retCum);
    f1->addRow(QStringLiteral("Outras Deduções Cumulativa no Período"), g.outDedCum);
    layout->addWidget(g1);

    auto* g2 = new QGroupBox(QStringLiteral("Registro ") + m205, aba);
    auto* f2 = new QFormLayout(g2);
    g.numeroCampo = inteiroEdit(g2, QStringLiteral("ceNumeroCampo_") + m205, 99);
    g.numeroCampo->setValue(8);
    g.codRec = new QLineEdit(QStringLiteral("810902"), g2);
    g.codRec->setObjectName(QStringLiteral("mskCOD_REC_") + m205);
    g.codRec->setMaxLength(6);
    g.codRec->setMaximumWidth(100);
    f2->addRow(QStringLiteral("Número do Campo Registro ") + m200, g.numeroCampo);
    f2->addRow(QStringLiteral("Código da Receita"), g.codRec);
    layout->addWidget(g2);

    auto* g3 = new QGroupBox(QStringLiteral("Registro ") + m210, aba);
    auto* f3 = new QFormLayout(g3);
    g.contrib = inteiroEdit(g3, QString(), 99);
    g.contrib->setToolTip(QStringLiteral("Conforme tabela 4.3.5 da Receita Federal"));
    f3->addRow(QStringLiteral("Código da Contribuição Social"), g.contrib);
    layout->addWidget(g3);
    layout->addStretch(1);
    return g;
}

}  // namespace

TfrmGerarSpedFiscalPisCofins2::TfrmGerarSpedFiscalPisCofins2(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmGerarSpedFiscalPisCofins2"));
    setWindowTitle(QStringLiteral("Gerar Arquivo EFD Contribuições"));
    QWidget* area = areaParametros();
    auto* layoutArea = new QVBoxLayout(area);
    pc = new QTabWidget(area);
    pc->setObjectName(QStringLiteral("pc"));
    layoutArea->addWidget(pc);

    // 1. Dados Gerais
    auto* t1 = new QWidget(pc);
    auto* layout = new QVBoxLayout(t1);
    auto* form = new QFormLayout;
    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(t1);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(t1);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* rotuloA = new QLabel(QStringLiteral("a"), t1);
    rotuloA->setBuddy(dtFinal);
    periodo->addWidget(dtInicial);
    periodo->addWidget(rotuloA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), t1);
    rotuloPeriodo->setBuddy(dtInicial);
    form->addRow(rotuloPeriodo, periodo);

    auto* empresa = new QHBoxLayout;
    lkEmpresa = new QComboBox(t1);
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumWidth(320);
    btnConsultarSped = new QPushButton(QStringLiteral("EFD..."), t1);
    btnConsultarSped->setObjectName(QStringLiteral("btnConsultarSped"));
    btnConsultarSped->setToolTip(QStringLiteral("Informações para EFD"));
    empresa->addWidget(lkEmpresa, 1);
    empresa->addWidget(btnConsultarSped);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad"), t1);
    rotuloEmpresa->setBuddy(lkEmpresa);
    form->addRow(rotuloEmpresa, empresa);
    layout->addLayout(form);

    rgTipoEnvio = new QGroupBox(QStringLiteral("Tipo de Escrituração"), t1);
    rgTipoEnvio->setObjectName(QStringLiteral("rgTipoEnvio"));
    grupoTipoEnvio = new QButtonGroup(this);
    auto* tipos = new QGridLayout(rgTipoEnvio);
    const QStringList textosTipo{QStringLiteral("0 - Original"), QStringLiteral("1 - Retificadora")};
    for (int i = 0; i < textosTipo.size(); ++i) {
        auto* b = new QRadioButton(textosTipo[i], rgTipoEnvio);
        grupoTipoEnvio->addButton(b, i);
        tipos->addWidget(b, 0, i);
    }
    grupoTipoEnvio->button(0)->setChecked(true);
    layout->addWidget(rgTipoEnvio);

    auto* recibo = new QFormLayout;
    edtNumeroReciboAnterior = new QLineEdit(t1);
    edtNumeroReciboAnterior->setObjectName(QStringLiteral("edtNumeroReciboAnterior"));
    edtNumeroReciboAnterior->setMaxLength(41);
    connect(edtNumeroReciboAnterior, &QLineEdit::textEdited, edtNumeroReciboAnterior, [this](const QString& t) {
        const int pos = edtNumeroReciboAnterior->cursorPosition();
        edtNumeroReciboAnterior->setText(t.toUpper());
        edtNumeroReciboAnterior->setCursorPosition(pos);
    });
    auto* rotuloRecibo = new QLabel(QStringLiteral("Número do &recibo da escrituração anterior a ser retificada"), t1);
    rotuloRecibo->setBuddy(edtNumeroReciboAnterior);
    recibo->addRow(rotuloRecibo);
    recibo->addRow(edtNumeroReciboAnterior);
    layout->addLayout(recibo);

    rgTipoOperacao = new QGroupBox(QStringLiteral("Situação Especial"), t1);
    rgTipoOperacao->setObjectName(QStringLiteral("rgTipoOperacao"));
    grupoTipoOperacao = new QButtonGroup(this);
    auto* operacoes = new QGridLayout(rgTipoOperacao);
    const QStringList textosOperacao{QStringLiteral("0 - Abertura"),      QStringLiteral("1 - Cisão"),
                                     QStringLiteral("2 - Fusão"),         QStringLiteral("3 - Incorporação"),
                                     QStringLiteral("4 - Encerramento"), QStringLiteral("Nenhuma")};
    for (int i = 0; i < textosOperacao.size(); ++i) {
        auto* b = new QRadioButton(textosOperacao[i], rgTipoOperacao);
        grupoTipoOperacao->addButton(b, i);
        operacoes->addWidget(b, i / 3, i % 3);
    }
    grupoTipoOperacao->button(5)->setChecked(true);
    layout->addWidget(rgTipoOperacao);
    layout->addStretch(1);
    pc->addTab(t1, QStringLiteral("1. Dados Gerais"));

    // 2. PIS and 3. COFINS
    auto* t2 = new QWidget(pc);
    const GrupoContribuicao pis = montaAba(t2, QStringLiteral("M200"), QStringLiteral("M205"), QStringLiteral("M210"));
    ceVL_RET_NC_M200 = pis.ret;
    ceVL_OUT_DED_NC_M200 = pis.outDed;
    ceVL_RET_CUM_M200 = pis.retCum;
    ceVL_OUT_DED_CUM_M200 = pis.outDedCum;
    ceNumeroCampo_M205 = pis.numeroCampo;
    mskCOD_REC_M205 = pis.codRec;
    ceContribSocialPIS = pis.contrib;
    ceContribSocialPIS->setObjectName(QStringLiteral("ceContribSocialPIS"));
    pc->addTab(t2, QStringLiteral("2. PIS"));
    auto* t3 = new QWidget(pc);
    const GrupoContribuicao cofins = montaAba(t3, QStringLiteral("M600"), QStringLiteral("M605"), QStringLiteral("M610"));
    ceVL_RET_NC_M600 = cofins.ret;
    ceVL_OUT_DED_NC_M600 = cofins.outDed;
    ceVL_RET_CUM_M600 = cofins.retCum;
    ceVL_OUT_DED_CUM_M600 = cofins.outDedCum;
    ceNumeroCampo_M605 = cofins.numeroCampo;
    mskCOD_REC_M605 = cofins.codRec;
    ceContribSocialCOFINS = cofins.contrib;
    ceContribSocialCOFINS->setObjectName(QStringLiteral("ceContribSocialCOFINS"));
    pc->addTab(t3, QStringLiteral("3. COFINS"));

    // 4. Arquivo Contábil
    auto* t4 = new QWidget(pc);
    auto* layout4 = new QVBoxLayout(t4);
    auto* rotuloArquivo = new QLabel(QStringLiteral("&Selecione o arquivo contábil"), t4);
    auto* linhaArquivo = new QHBoxLayout;
    feArquivoContabil = new QLineEdit(t4);
    feArquivoContabil->setObjectName(QStringLiteral("feArquivoContabil"));
    feArquivoContabil->setReadOnly(true);
    feArquivoContabil->setClearButtonEnabled(true);
    btnArquivoContabil = new QPushButton(QStringLiteral("..."), t4);
    btnArquivoContabil->setObjectName(QStringLiteral("btnArquivoContabil"));
    btnArquivoContabil->setToolTip(QStringLiteral("Selecione o arquivo contábil"));
    rotuloArquivo->setBuddy(btnArquivoContabil);
    linhaArquivo->addWidget(feArquivoContabil, 1);
    linhaArquivo->addWidget(btnArquivoContabil);
    layout4->addWidget(rotuloArquivo);
    layout4->addLayout(linhaArquivo);
    auto* limpar = new QPushButton(QStringLiteral("&Limpar"), t4);
    limpar->setObjectName(QStringLiteral("btnLimparArquivoContabil"));
    layout4->addWidget(limpar, 0, Qt::AlignLeft);
    layout4->addStretch(1);
    pc->addTab(t4, QStringLiteral("4. Arquivo Contábil"));
    connect(btnArquivoContabil, &QPushButton::clicked, this, [this] {
        const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Selecione o arquivo contábil"),
                                                             feArquivoContabil->text(), QStringLiteral("Arquivo Texto (*.txt)"));
        if (!arquivo.isEmpty())
            feArquivoContabil->setText(QDir::toNativeSeparators(arquivo));
    });
    connect(limpar, &QPushButton::clicked, feArquivoContabil, &QLineEdit::clear);

    btnConfirmar->setText(QStringLiteral("&Gerar Arquivo"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnConsultarSped, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConsultarSpedClick(); }); });
    connect(grupoTipoEnvio, &QButtonGroup::idClicked, this, [this](int) { rgTipoEnvioClick(); });
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkEmpresa);
    setTabOrder(lkEmpresa, btnConsultarSped);
    rgTipoEnvioClick();
}

void TfrmGerarSpedFiscalPisCofins2::carregaEmpresas()
{
    const QVariant atual = lkEmpresa->currentData();
    lkEmpresa->clear();
    for (const auto& [id, nome] : fiscal::sped::EmpresasSped(shared::mainConnection().IBTransaction))
        lkEmpresa->addItem(nome, id);
    if (atual.isValid())
        lkEmpresa->setCurrentIndex(lkEmpresa->findData(atual));
}

void TfrmGerarSpedFiscalPisCofins2::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    carregaEmpresas();
    const int padrao = fiscal::sped::RetornaEmpresaParametro(shared::mainConnection().IBTransaction);
    if (padrao != 0)
        lkEmpresa->setCurrentIndex(lkEmpresa->findData(padrao));
    const auto [inicio, fim] = TfrmGerarSpedFiscal2::PeriodoPadrao(shared::hoje());
    dtInicial->setDate(inicio);
    dtFinal->setDate(fim);
    grupoTipoOperacao->button(5)->setChecked(true);
    pc->setCurrentIndex(0);
    CarregaParametrosBlocoM();
}

void TfrmGerarSpedFiscalPisCofins2::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    carregaEmpresas();
}

void TfrmGerarSpedFiscalPisCofins2::rgTipoEnvioClick()
{
    const bool retificadora = grupoTipoEnvio->checkedId() == 1;
    edtNumeroReciboAnterior->setReadOnly(!retificadora);
    edtNumeroReciboAnterior->setFocusPolicy(retificadora ? Qt::StrongFocus : Qt::NoFocus);
    QPalette p = edtNumeroReciboAnterior->palette();
    p.setColor(QPalette::Base, retificadora ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
    edtNumeroReciboAnterior->setPalette(p);
}

void TfrmGerarSpedFiscalPisCofins2::CarregaParametrosBlocoM()
{
    const int id = lkEmpresa->currentData().toInt();
    if (id <= 0)
        return;
    const fiscal::efdcontrib::ParametrosBlocoM p =
        fiscal::efdcontrib::CarregaParametrosBlocoM(shared::mainConnection().IBTransaction, id);
    ceNumeroCampo_M205->setValue(p.numeroCampoM205);
    mskCOD_REC_M205->setText(p.codRecM205);
    ceContribSocialPIS->setValue(p.contribSocialPIS);
    ceNumeroCampo_M605->setValue(p.numeroCampoM605);
    mskCOD_REC_M605->setText(p.codRecM605);
    ceContribSocialCOFINS->setValue(p.contribSocialCOFINS);
}

fiscal::efdcontrib::GeracaoEfdContrib TfrmGerarSpedFiscalPisCofins2::Geracao() const
{
    fiscal::efdcontrib::GeracaoEfdContrib g;
    g.tr = &shared::mainConnection().IBTransaction;
    g.idEmpresa = lkEmpresa->currentData().toInt();
    g.dtInicial = dtInicial->date();
    g.dtFinal = dtFinal->date();
    g.tipoEnvio = std::max(0, grupoTipoEnvio->checkedId());
    g.numeroReciboAnterior = edtNumeroReciboAnterior->text().trimmed();
    g.tipoOperacao = grupoTipoOperacao->checkedId() < 0 ? 5 : grupoTipoOperacao->checkedId();
    auto& m = g.blocoM;
    m.vlRetNcM200 = valorDe(ceVL_RET_NC_M200);
    m.vlOutDedNcM200 = valorDe(ceVL_OUT_DED_NC_M200);
    m.vlRetCumM200 = valorDe(ceVL_RET_CUM_M200);
    m.vlOutDedCumM200 = valorDe(ceVL_OUT_DED_CUM_M200);
    m.vlRetNcM600 = valorDe(ceVL_RET_NC_M600);
    m.vlOutDedNcM600 = valorDe(ceVL_OUT_DED_NC_M600);
    m.vlRetCumM600 = valorDe(ceVL_RET_CUM_M600);
    m.vlOutDedCumM600 = valorDe(ceVL_OUT_DED_CUM_M600);
    m.numeroCampoM205 = ceNumeroCampo_M205->value();
    m.codRecM205 = mskCOD_REC_M205->text().trimmed();
    m.contribSocialPIS = ceContribSocialPIS->value();
    m.numeroCampoM605 = ceNumeroCampo_M605->value();
    m.codRecM605 = mskCOD_REC_M605->text().trimmed();
    m.contribSocialCOFINS = ceContribSocialCOFINS->value();
    g.arquivoContabil = QDir::fromNativeSeparators(feArquivoContabil->text().trimmed());
    return g;
}

QString TfrmGerarSpedFiscalPisCofins2::btnConfirmarClick()
{
    fiscal::efdcontrib::GeracaoEfdContrib g = Geracao();
    if (g.idEmpresa <= 0) {
        platform::ui::showWarning(QStringLiteral("Informe a empresa."));
        return {};
    }
    QString nome;
    try {
        nome = fiscal::efdcontrib::GeraArquivoEfdContrib(g);
    } catch (const platform::SilentAbort&) {
        return {};
    } catch (const fiscal::sped::RecusaLivroFiscal& recusa) {
        platform::ui::showWarning(QString::fromStdString(recusa.what()));
        return {};
    } catch (...) {
        platform::ui::messageBox(QStringLiteral("Ocorreu o seguinte erro no processamento: \r")
                                     + shell::errorText(std::current_exception())
                                     + QStringLiteral("\rO arquivo não foi gravado.\rEntre em contato com o administrador do sistema."),
                                 platform::ui::Icon::Warning);
        return {};
    }
    // What the period holds that the file left out is told with the success.
    const QString fora = fiscal::efdcontrib::DocumentosForaEfdContrib(shared::mainConnection().IBTransaction, g.idEmpresa, g.dtInicial,
                                                                      g.dtFinal);
    platform::ui::showInfo(QStringLiteral("Processamento concluído com sucesso!\rO arquivo encontra-se em ")
                           + QDir::toNativeSeparators(nome)
                           + QStringLiteral("\rDocumentos com a conta contábil atualizada: %1.").arg(g.documentosAtualizados)
                           + (fora.isEmpty() ? QString() : QStringLiteral("\r") + fora));
    return nome;
}

void TfrmGerarSpedFiscalPisCofins2::btnConsultarSpedClick()
{
    const int id = lkEmpresa->currentData().toInt();
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (id <= 0 || !mw)
        return;
    if (!mw->VerificaFormAtivo(QStringLiteral("TfrmInformacoesPessoaSPEDFiscal"), QStringLiteral("frmInformacoesPessoaSPEDFiscal"))) {
        if (auto* t = qobject_cast<TfrmInformacoesPessoaSPEDFiscal*>(mw->AbreTelaRegistrada(QStringLiteral("TfrmInformacoesPessoaSPEDFiscal")))) {
            t->setEmpresa(id);
            t->setWindowTitle(QStringLiteral("Informações para EFD - ") + lkEmpresa->currentText());
            // The block M defaults follow what was saved there.
            connect(t, &QObject::destroyed, this, [this] { CarregaParametrosBlocoM(); });
        }
    }
    CarregaParametrosBlocoM();
}

#include "accounting/forms/UnLancamentosContabeisTelas.h"
#include "shared/UnDatas.h"

#include "accounting/UnExportarXMLContabilidade.h"
#include "accounting/UnLancamentosContabeis.h"
#include "data/forms/ListaLookUpTela.h"
#include "shared/UnTutorial.h"
#include "data/UndmLookUp.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/DataSet.h"
#include "shared/UnShell.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresPessoa.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QCoreApplication>
#include <QToolButton>

namespace {

QToolButton* botaoConsulta(const char* nome, const QString& dica, QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    return b;
}

QWidget* abreRegistro(QWidget* origem, const QString& classe, const QString& procura)
{
    for (QWidget* p = origem; p; p = p->parentWidget())
        if (auto* m = dynamic_cast<TfrmMenuPrincipal*>(p)) {
            m->ProcuraRegistro = procura;
            return m->AbreTelaRegistrada(classe);
        }
    return nullptr;
}

}  // namespace

// --- Entries workbook --------------------------------------------------------------

TfrmParGerarLancamentosContabeis::TfrmParGerarLancamentosContabeis(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParGerarLancamentosContabeis"));
    setWindowTitle(QStringLiteral("Gerar Lançamentos Contábeis"));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    auto* f = new QFormLayout(areaParametros());
    lkContaCorrente = new QComboBox(areaParametros());
    lkContaCorrente->setObjectName(QStringLiteral("lkContaCorrente"));
    lkContaCorrente->setMinimumContentsLength(32);
    btnConsultarContaCorrente = botaoConsulta("btnConsultarContaCorrente", QStringLiteral("Consultar Conta Corrente"), areaParametros());
    auto* linhaConta = new QHBoxLayout;
    linhaConta->addWidget(lkContaCorrente, 1);
    linhaConta->addWidget(btnConsultarContaCorrente);
    f->addRow(QStringLiteral("Conta Corrente"), linhaConta);
    lblNomeContaCorrente = new QLabel(areaParametros());
    lblNomeContaCorrente->setObjectName(QStringLiteral("lblNomeContaCorrente"));
    btnConsultarTitular = botaoConsulta("btnConsultarTitular", QStringLiteral("Consultar o Titular"), areaParametros());
    auto* linhaTitular = new QHBoxLayout;
    linhaTitular->addWidget(lblNomeContaCorrente, 1);
    linhaTitular->addWidget(btnConsultarTitular);
    f->addRow(QStringLiteral("Titular da Conta"), linhaTitular);
    meMesAno = new QLineEdit(areaParametros());
    meMesAno->setObjectName(QStringLiteral("meMesAno"));
    meMesAno->setInputMask(QStringLiteral("99/9999"));
    meMesAno->setMaximumWidth(90);
    f->addRow(QStringLiteral("Mês/Ano"), meMesAno);
    mskNomeArquivo = new QLineEdit(QStringLiteral("Lançamentos Contábeis"), areaParametros());
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    f->addRow(QStringLiteral("Nome da Planilha"), mskNomeArquivo);
    auto* Image2 = new QPushButton(QStringLiteral("Tutorial"), areaParametros());
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setToolTip(QStringLiteral("TUTORIAL: Como gerar os Lançamentos Contábeis"));
    Image2->setAutoDefault(false);
    f->addRow(QString(), Image2);
    connect(Image2, &QPushButton::clicked, this,
            [] { AbreTutorialFormulario(QStringLiteral("frmParGerarLancamentosContabeis"), 1); });
    for (QWidget* w : {static_cast<QWidget*>(meMesAno), static_cast<QWidget*>(mskNomeArquivo)})
        if (auto* l = qobject_cast<QLabel*>(f->labelForField(w)))
            l->setBuddy(w);
    if (auto* l = qobject_cast<QLabel*>(f->labelForField(linhaConta)))
        l->setBuddy(lkContaCorrente);
    connect(lkContaCorrente, &QComboBox::currentIndexChanged, this, [this] {
        if (conta() > 0)
            AtualizaTitularENomePlanilha();
        else
            lblNomeContaCorrente->clear();
    });
    connect(meMesAno, &QLineEdit::editingFinished, this, [this] { AtualizaTitularENomePlanilha(); });
    connect(btnConsultarContaCorrente, &QToolButton::clicked, this, [this] { btnConsultarContaCorrenteClick(); });
    connect(btnConsultarTitular, &QToolButton::clicked, this, [this] { btnConsultarTitularClick(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(600, 260);
}

int TfrmParGerarLancamentosContabeis::conta() const { return lkContaCorrente->currentData().toInt(); }

void TfrmParGerarLancamentosContabeis::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    meMesAno->setText(shared::hoje().addMonths(-1).toString(QStringLiteral("MM/yyyy")));
    lblNomeContaCorrente->clear();
}

void TfrmParGerarLancamentosContabeis::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    data::forms::encheListaLookUp(lkContaCorrente, QStringLiteral("IBQ_Conta"), data::forms::PrimeiraEscolha{QString(), 0}, QStringLiteral("NM_CONTA"));
}

void TfrmParGerarLancamentosContabeis::AtualizaTitularENomePlanilha()
{
    if (conta() <= 0)
        return;
    lblNomeContaCorrente->setText(RetornaNomePesquisaPessoa(RetornaTitularConta(conta())).trimmed());
    mskNomeArquivo->setText(accounting::NomePlanilhaLancamentos(meMesAno->text(), lkContaCorrente->currentText()));
}

void TfrmParGerarLancamentosContabeis::btnConsultarContaCorrenteClick()
{
    if (conta() > 0)
        abreRegistro(this, QStringLiteral("TfrmCadastroContasCorrentes"), QStringLiteral("ID_CONTA,%1").arg(conta()));
}

void TfrmParGerarLancamentosContabeis::btnConsultarTitularClick()
{
    if (conta() > 0 && !lblNomeContaCorrente->text().isEmpty())
        abreRegistro(this, QStringLiteral("TfrmCadastroPessoas"),
                     QStringLiteral("id_pessoa,%1").arg(RetornaTitularConta(conta())));
}

void TfrmParGerarLancamentosContabeis::btnConfirmarClick()
{
    struct Foco {
        TfrmParGerarLancamentosContabeis* f;
        bool ok = false;
        ~Foco()
        {
            if (!ok)
                f->lkContaCorrente->setFocus();
        }
    } foco{this};
    it_sNomeArquivo = accounting::GeraPlanilhaLancamentos(conta(), meMesAno->text(), mskNomeArquivo->text());
    foco.ok = true;
    platform::ui::showWarning(QStringLiteral("Planilha gerada com sucesso!"));
    ExecutaShell(it_sNomeArquivo);
}

// --- NF-e XML for the accountant ---------------------------------------------------

TfrmExportarXMLContabilidade::TfrmExportarXMLContabilidade(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmExportarXMLContabilidade"));
    setWindowTitle(QStringLiteral("Exportar XML para Contabilidade"));
    auto* f = new QFormLayout(areaParametros());
    lkNossaEmpresa = new QComboBox(areaParametros());
    lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
    lkNossaEmpresa->setMinimumContentsLength(32);
    f->addRow(QStringLiteral("Nossa Zodurad"), lkNossaEmpresa);
    mskCompetencia = new QLineEdit(areaParametros());
    mskCompetencia->setObjectName(QStringLiteral("mskCompetencia"));
    mskCompetencia->setInputMask(QStringLiteral("99/9999"));
    mskCompetencia->setMaximumWidth(90);
    f->addRow(QStringLiteral("Competência"), mskCompetencia);
    ckbEnviarEmail = new QCheckBox(QStringLiteral("Enviar e-mail para a Contabilidade"), areaParametros());
    ckbEnviarEmail->setObjectName(QStringLiteral("ckbEnviarEmail"));
    f->addRow(QString(), ckbEnviarEmail);
    prgCompactacao = new QProgressBar(areaParametros());
    prgCompactacao->setObjectName(QStringLiteral("prgCompactacao"));
    prgCompactacao->setFormat(QStringLiteral("Compactando arquivos... %p%"));
    prgCompactacao->hide();
    f->addRow(prgCompactacao);
    for (QWidget* w : {static_cast<QWidget*>(lkNossaEmpresa), static_cast<QWidget*>(mskCompetencia)})
        if (auto* l = qobject_cast<QLabel*>(f->labelForField(w)))
            l->setBuddy(w);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(520, 190);
}

void TfrmExportarXMLContabilidade::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QString(), 0}, QStringLiteral("NM_PESQUISA"));
    mskCompetencia->setText(shared::hoje().addMonths(-1).toString(QStringLiteral("MM/yyyy")));
    if (const int padrao = RetornaEmpresaPadrao(); padrao != 0) {
        const int i = lkNossaEmpresa->findData(padrao);
        if (i >= 0)
            lkNossaEmpresa->setCurrentIndex(i);
    }
}

void TfrmExportarXMLContabilidade::btnConfirmarClick()
{
    accounting::ExportacaoXMLContabil e;
    e.idEmpresa = lkNossaEmpresa->currentData().toInt();
    e.competencia = mskCompetencia->text().remove(QLatin1Char('/')).trimmed();
    e.enviarEmail = ckbEnviarEmail->isChecked();
    struct Esconde {
        QProgressBar* barra;
        ~Esconde() { barra->hide(); }
    } esconde{prgCompactacao};
    const accounting::ResultadoXMLContabil r = accounting::ExportaXMLContabilidade(e, [this](int feitos, int total) {
        prgCompactacao->setRange(0, total);
        prgCompactacao->setValue(feitos);
        prgCompactacao->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (!e.enviarEmail)
        ExecutaShell(QFileInfo(r.arquivo).absolutePath());
    platform::ui::showWarning(QStringLiteral("Processamento concluido com sucesso!"));
}

#include "accounting/forms/UnGerarPlanilhaBalancete.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "accounting/UnGerarPlanilhaBalancete.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmGerarPlanilhaBalancete::TfrmGerarPlanilhaBalancete(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmGerarPlanilhaBalancete"));
    setWindowTitle(QStringLiteral("Balancete"));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    auto* layout = new QVBoxLayout(areaParametros());
    pcGeral = new QTabWidget(areaParametros());
    pcGeral->setObjectName(QStringLiteral("pcGeral"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    pcGeral->addTab(TabSheet1, QStringLiteral("1.Parâmetros Gerais"));
    pcGeral->addTab(TabSheet2, QStringLiteral("2.Outras Opções"));
    layout->addWidget(pcGeral);

    auto* f = new QFormLayout(TabSheet1);
    auto mes = [&](const char* nome, const QString& rotulo) {
        auto* e = new QLineEdit(TabSheet1);
        e->setObjectName(QLatin1String(nome));
        e->setInputMask(QStringLiteral("99/9999"));
        e->setMaximumWidth(90);
        auto* l = new QLabel(rotulo, TabSheet1);
        l->setBuddy(e);
        f->addRow(l, e);
        return e;
    };
    mskDtInicial = mes("mskDtInicial", QStringLiteral("Mês e Ano &Inicial"));
    mskDtFinal = mes("mskDtFinal", QStringLiteral("Mês e Ano Fi&nal"));
    lkNossaEmpresa = new QComboBox(TabSheet1);
    lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
    lkNossaEmpresa->setMinimumContentsLength(32);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad"), TabSheet1);
    rotuloEmpresa->setBuddy(lkNossaEmpresa);
    f->addRow(rotuloEmpresa, lkNossaEmpresa);
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), areaParametros());
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->hide();
    ggProgresso = new QProgressBar(areaParametros());
    ggProgresso->setObjectName(QStringLiteral("ggProgresso"));
    ggProgresso->setRange(1, 7);
    ggProgresso->hide();
    layout->addWidget(lblAguarde);
    layout->addWidget(ggProgresso);

    setTabOrder(mskDtInicial, mskDtFinal);
    setTabOrder(mskDtFinal, lkNossaEmpresa);
    setTabOrder(lkNossaEmpresa, btnConfirmar);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 240);
}

void TfrmGerarPlanilhaBalancete::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    pcGeral->setCurrentWidget(TabSheet1);
    // The twelve whole months before the current one.
    const QDate hoje = shared::hoje();
    mskDtInicial->setText(QStringLiteral("%1/%2").arg(hoje.month(), 2, 10, QLatin1Char('0')).arg(hoje.year() - 1));
    mskDtFinal->setText(QDate(hoje.year(), hoje.month(), 1).addDays(-1).toString(QStringLiteral("MM/yyyy")));
    mskDtInicial->setFocus();
}

void TfrmGerarPlanilhaBalancete::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
}

void TfrmGerarPlanilhaBalancete::btnConfirmarClick()
{
    struct Foco {
        TfrmGerarPlanilhaBalancete* f;
        bool ok = false;
        ~Foco()
        {
            f->lblAguarde->hide();
            f->ggProgresso->hide();
            if (!ok)
                f->mskDtInicial->setFocus();
        }
    } foco{this};
    const accounting::PeriodoBalancete periodo = accounting::ValidaPeriodoBalancete(mskDtInicial->text(), mskDtFinal->text());
    const int empresa = lkNossaEmpresa->currentData().toInt();
    lblAguarde->show();
    ggProgresso->setValue(1);
    ggProgresso->show();
    it_sNomeArquivo = accounting::GeraPlanilhaBalancete(shared::mainConnection().IBTransaction, periodo, empresa,
                                                        empresa ? lkNossaEmpresa->currentText() : QString(), [this] {
                                                            ggProgresso->setValue(std::min(ggProgresso->value() + 1, 7));
                                                            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                                        });
    foco.ok = true;
    shared::entregaPlanilha(it_sNomeArquivo);
}

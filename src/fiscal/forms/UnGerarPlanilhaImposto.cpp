#include "fiscal/forms/UnGerarPlanilhaImposto.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "fiscal/UnPlanilhaImpostos.h"
#include "fiscal/UnSintegra.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmGerarPlanilhaImposto::TfrmGerarPlanilhaImposto(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmGerarPlanilhaImposto"));
    setWindowTitle(QStringLiteral("Planilha de Impostos"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    RxDBLookupCombo1 = new QComboBox(area);
    RxDBLookupCombo1->setObjectName(QStringLiteral("RxDBLookupCombo1"));
    RxDBLookupCombo1->setMinimumWidth(320);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad:"), area);
    rotuloEmpresa->setBuddy(RxDBLookupCombo1);
    form->addRow(rotuloEmpresa, RxDBLookupCombo1);
    auto* periodo = new QHBoxLayout;
    dtInicio = new QDateEdit(shared::hoje(), area);
    dtInicio->setObjectName(QStringLiteral("dtInicio"));
    dtFinal = new QDateEdit(shared::hoje(), area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicio, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* rotuloA = new QLabel(QStringLiteral("a"), area);
    rotuloA->setBuddy(dtFinal);
    periodo->addWidget(dtInicio);
    periodo->addWidget(rotuloA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), area);
    rotuloPeriodo->setBuddy(dtInicio);
    form->addRow(rotuloPeriodo, periodo);
    mskNomeRelatorio = new QLineEdit(QStringLiteral("Planilha de Impostos"), area);
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    mskNomeRelatorio->setMaxLength(100);
    auto* rotuloNome = new QLabel(QStringLiteral("&Nome do Arquivo"), area);
    rotuloNome->setBuddy(mskNomeRelatorio);
    form->addRow(rotuloNome, mskNomeRelatorio);
    layout->addLayout(form);
    layout->addStretch(1);

    btnConfirmar->setText(QStringLiteral("&Gerar Arquivo do Excel"));
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width() + 12));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(RxDBLookupCombo1, dtInicio);
    setTabOrder(dtInicio, dtFinal);
    setTabOrder(dtFinal, mskNomeRelatorio);
    setTabOrder(mskNomeRelatorio, btnConfirmar);
}

void TfrmGerarPlanilhaImposto::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // The companies come again at every activation.
    listaReabertaNaAtivacao(RxDBLookupCombo1, [this] {
        reencheMantendoEscolha(RxDBLookupCombo1, [this] {
            RxDBLookupCombo1->clear();
            RxDBLookupCombo1->addItem(QStringLiteral("<Todas>"), 0);
            for (const auto& [id, nome] : fiscal::sintegra::EmpresasSintegra(shared::mainConnection().IBTransaction))
                RxDBLookupCombo1->addItem(nome, id);
        });
    });
}

QString TfrmGerarPlanilhaImposto::btnConfirmarClick()
{
    using platform::ui::Icon;
    if (mskNomeRelatorio->text().trimmed().isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Informe o nome do Relatório"), Icon::Warning);
        mskNomeRelatorio->setFocus();
        return {};
    }
    // The typed name stays inside the "Excel" folder, which is made when missing.
    itNomeArquivo = shared::workbookPath(platform::programFolder(), mskNomeRelatorio->text());
    if (!QDir().mkpath(QFileInfo(itNomeArquivo).absolutePath())) {
        platform::ui::messageBox(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\rprograma Excel instalado nesta máquina."),
                                 Icon::Warning);
        return {};
    }
    try {
        fiscal::planilha::GeraPlanilhaImpostos(shared::mainConnection().IBTransaction, RxDBLookupCombo1->currentData().toInt(),
                                               dtInicio->date(), dtFinal->date(), itNomeArquivo);
    } catch (const platform::workbook::WorkbookError& e) {
        platform::ui::messageBox(QStringLiteral("O sistema não conseguiu criar o Arquivo: ") + QString::fromUtf8(e.what()), Icon::Warning);
        return {};
    }
    shared::entregaPlanilha(itNomeArquivo);
    return itNomeArquivo;
}

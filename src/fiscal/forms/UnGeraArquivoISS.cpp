#include "fiscal/forms/UnGeraArquivoISS.h"
#include "shared/UnDatas.h"

#include "fiscal/UnArquivoISS.h"
#include "fiscal/UnSpedFiscal.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmGeraArquivoISS::TfrmGeraArquivoISS(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmGeraArquivoISS"));
    setWindowTitle(QStringLiteral("Gerar Arquivo ISS - Curitiba"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    dblNossaEmpresa = new QComboBox(area);
    dblNossaEmpresa->setObjectName(QStringLiteral("dblNossaEmpresa"));
    dblNossaEmpresa->setMinimumWidth(320);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad:"), area);
    rotuloEmpresa->setBuddy(dblNossaEmpresa);
    form->addRow(rotuloEmpresa, dblNossaEmpresa);
    meMesAno = new QLineEdit(area);
    meMesAno->setObjectName(QStringLiteral("meMesAno"));
    meMesAno->setInputMask(QStringLiteral("99/9999"));
    meMesAno->setFixedWidth(90);
    auto* rotuloMes = new QLabel(QStringLiteral("&Mês / Ano da Remessa:"), area);
    rotuloMes->setBuddy(meMesAno);
    form->addRow(rotuloMes, meMesAno);
    layout->addLayout(form);

    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Arquivo:"), area);
    auto* linhaTipo = new QHBoxLayout(tipo);
    rbNormal = new QRadioButton(QStringLiteral("&Normal"), tipo);
    rbNormal->setObjectName(QStringLiteral("rbNormal"));
    rbTeste = new QRadioButton(QStringLiteral("&Teste"), tipo);
    rbTeste->setObjectName(QStringLiteral("rbTeste"));
    rbNormal->setChecked(true);
    linhaTipo->addWidget(rbNormal);
    linhaTipo->addWidget(rbTeste);
    linhaTipo->addStretch(1);
    layout->addWidget(tipo);
    layout->addStretch(1);

    btnConfirmar->setText(QStringLiteral("&Gerar Arquivo"));
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width() + 12));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(dblNossaEmpresa, meMesAno);
    setTabOrder(meMesAno, rbNormal);
    setTabOrder(rbNormal, rbTeste);
    setTabOrder(rbTeste, btnConfirmar);
}

void TfrmGeraArquivoISS::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    meMesAno->setText(fiscal::iss::MesAnteriorISS(shared::hoje()));
    // At every activation the companies are read again and the one of the
    // parameters is chosen.
    listaReabertaNaAtivacao(dblNossaEmpresa, [this] {
        auto& tr = shared::mainConnection().IBTransaction;
        dblNossaEmpresa->clear();
        for (const auto& [id, nome] : fiscal::iss::EmpresasArquivoISS(tr))
            dblNossaEmpresa->addItem(nome, id);
        dblNossaEmpresa->setCurrentIndex(dblNossaEmpresa->findData(fiscal::sped::RetornaEmpresaParametro(tr)));
    });
}

void TfrmGeraArquivoISS::FormActivate() { TfrmParametroRelatorio::FormActivate(); }

QString TfrmGeraArquivoISS::btnConfirmarClick()
{
    using platform::ui::Icon;
    if (dblNossaEmpresa->currentIndex() < 0) {
        platform::ui::messageBox(QStringLiteral("Nossa Zodurad não Informada"), Icon::Warning);
        dblNossaEmpresa->setFocus();
        return {};
    }
    const QDate mes = QDate::fromString(QStringLiteral("01/") + meMesAno->text(), QStringLiteral("dd/MM/yyyy"));
    if (!mes.isValid()) {
        platform::ui::messageBox(QStringLiteral("Mês / Ano Incorreto."), Icon::Warning);
        meMesAno->setFocus();
        return {};
    }
    QString arquivo;
    try {
        arquivo = fiscal::iss::GeraArquivoISS(shared::mainConnection().IBTransaction, dblNossaEmpresa->currentData().toInt(), mes.month(),
                                              mes.year(), rbTeste->isChecked(), platform::programFolder());
    } catch (const fiscal::iss::ErroArquivoISS& e) {
        platform::ui::messageBox(QString::fromUtf8(e.what()), Icon::Warning);
        return {};
    }
    platform::ui::messageBox(QStringLiteral("Arquivo Gerado com Sucesso em:\r") + QDir::toNativeSeparators(arquivo), Icon::Warning);
    return arquivo;
}

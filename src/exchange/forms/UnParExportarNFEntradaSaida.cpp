#include "exchange/forms/UnParExportarNFEntradaSaida.h"
#include "shared/UnDatas.h"

#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "exchange/exports/UnExportarNFEntradaSaida.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresNatureza.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::Icon;

TfrmParExportarNFEntradaSaida::TfrmParExportarNFEntradaSaida(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParExportarNFEntradaSaida"));
    setWindowTitle(QStringLiteral("Exportar NFs de Entrada e Saída"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;

    lkNossaEmpresa = new QComboBox(area);
    lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
    lkNossaEmpresa->setMaxVisibleItems(8);
    lkNossaEmpresa->setMinimumWidth(320);
    Label1 = new QLabel(QStringLiteral("&Nossa Zodurad"), area);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(lkNossaEmpresa);
    form->addRow(Label1, lkNossaEmpresa);

    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* d : {dtInicial, dtFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* label3 = new QLabel(QStringLiteral("a"), area);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setBuddy(dtFinal);
    periodo->addWidget(dtInicial);
    periodo->addWidget(label3);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* label2 = new QLabel(QStringLiteral("E&missão de"), area);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(dtInicial);
    form->addRow(label2, periodo);
    layout->addLayout(form);

    auto* progresso = new QHBoxLayout;
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), area);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    Gauge1 = new QProgressBar(area);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setValue(0);
    progresso->addWidget(lblAguarde);
    progresso->addWidget(Gauge1, 1);
    layout->addLayout(progresso);
    layout->addStretch(1);
    lblAguarde->hide();
    Gauge1->hide();

    btnConfirmar->setText(QStringLiteral("&Exportar"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkNossaEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, btnConfirmar);
    resize(520, 200);
}

void TfrmParExportarNFEntradaSaida::carregaEmpresas()
{
    const QVariant atual = lkNossaEmpresa->currentData();
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), std::nullopt);
    lkNossaEmpresa->setCurrentIndex(atual.isValid() ? lkNossaEmpresa->findData(atual) : -1);
}

void TfrmParExportarNFEntradaSaida::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    carregaEmpresas();
    if (const int padrao = RetornaEmpresaPadrao(); padrao != 0)
        lkNossaEmpresa->setCurrentIndex(lkNossaEmpresa->findData(padrao));
    lkNossaEmpresa->setFocus();
}

void TfrmParExportarNFEntradaSaida::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    carregaEmpresas();
}

bool TfrmParExportarNFEntradaSaida::exporta(bool entradas, const QString& pasta, QStringList& gravados)
{
    namespace ex = exchange::exportacao;
    const QString nome = entradas ? ex::NomeArquivoNFEntradas(dtFinal->date()) : ex::NomeArquivoNFSaidas(dtFinal->date());
    const QString caminho = QDir(pasta).filePath(nome);
    if (QFileInfo::exists(caminho)
        && !platform::ui::askYesNo(QStringLiteral("O Arquivo ") + QDir::toNativeSeparators(caminho) + QStringLiteral(" já existe.\r")
                                   + QStringLiteral("Deseja substituir o arquivo?")))
        return false;

    ex::ExportacaoNF e;
    e.tr = &shared::mainConnection().IBTransaction;
    e.idEmpresa = lkNossaEmpresa->currentData().toInt();
    e.inicio = dtInicial->date();
    e.fim = dtFinal->date();
    e.inicia = [this](int total) {
        Gauge1->setRange(0, std::max(total, 1));
        Gauge1->setValue(0);
        Gauge1->show();
        Gauge1->repaint();
    };
    e.avanca = [this](int feitos) {
        Gauge1->setValue(feitos);
        Gauge1->repaint();
    };
    lblAguarde->setText(entradas ? QStringLiteral("Aguarde ... Exportando Notas Fiscais de Entrada.")
                                 : QStringLiteral("Aguarde ... Exportando Notas Fiscais de Saída."));
    lblAguarde->show();
    lblAguarde->repaint();
    struct Esconde {
        TfrmParExportarNFEntradaSaida* f;
        ~Esconde()
        {
            f->lblAguarde->hide();
            f->Gauge1->hide();
            f->Gauge1->setValue(0);
        }
    } esconde{this};
    try {
        entradas ? ex::ExportaNFEntradas(e, caminho) : ex::ExportaNFSaidas(e, caminho);
    } catch (const ex::ErroExportacaoNF& erro) {
        platform::ui::messageBox(QStringLiteral("Ocorreu um erro na exportação dos documentos.\rErro: ") + nome + QStringLiteral(": ")
                                     + QString::fromUtf8(erro.what()) + QStringLiteral(".\rEntre em contato com o admistrador do sistema."),
                                 Icon::Error);
        return true;
    }
    gravados << caminho;
    platform::ui::messageBox(QStringLiteral("O arquivo ") + nome + QStringLiteral(" foi gravado na pasta ")
                                 + QDir::toNativeSeparators(pasta) + QDir::separator(),
                             Icon::Warning);
    return true;
}

QStringList TfrmParExportarNFEntradaSaida::btnConfirmarClick()
{
    if (lkNossaEmpresa->currentIndex() < 0) {
        platform::ui::messageBox(QStringLiteral("Informe a Nossa Zodurad."), Icon::Warning);
        lkNossaEmpresa->setFocus();
        return {};
    }
    const QString pasta = exchange::exportacao::PastaTransferencia();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());
    QStringList gravados;
    if (exporta(true, pasta, gravados))
        exporta(false, pasta, gravados);
    return gravados;
}

namespace exchange::forms {

void installParExportarNFEntradaSaida()
{
    shell::registerForm(QStringLiteral("TfrmParExportarNFEntradaSaida"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParExportarNFEntradaSaida(parent); });
}

}  // namespace exchange::forms

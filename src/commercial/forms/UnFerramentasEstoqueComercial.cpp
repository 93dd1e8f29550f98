#include "commercial/forms/UnFerramentasEstoqueComercial.h"

#include "commercial/UnPlanilhaEstoquePrevisto.h"
#include "commercial/forms/UnReparosOperacaoTelas.h"
#include "commercial/forms/UnCadastrosTransporteComercio.h"
#include "commercial/forms/UnConsultarAgendaEntregas2.h"
#include "commercial/forms/UnPlanilhaOrdensCarregamento.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>

#include <stdexcept>

TfrmRelatorioEstoquePrevisto::TfrmRelatorioEstoquePrevisto(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmRelatorioEstoquePrevisto"));
    setWindowTitle(QStringLiteral("Planilha do Estoque Previsto"));
    btnConfirmar->setText(QStringLiteral("Gerar Arquivo Excel"));
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width()));
    auto* f = new QFormLayout(areaParametros());
    lkFabricante = new QComboBox(areaParametros());
    lkFabricante->setObjectName(QStringLiteral("lkFabricante"));
    lkFabricante->setMinimumContentsLength(32);
    f->addRow(QStringLiteral("Fa&bricante"), lkFabricante);
    ckbEnviarFTP = new QCheckBox(QStringLiteral("&Enviar planilha ao fabricante via FTP"), areaParametros());
    ckbEnviarFTP->setObjectName(QStringLiteral("ckbEnviarFTP"));
    f->addRow(QString(), ckbEnviarFTP);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

void TfrmRelatorioEstoquePrevisto::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // The list comes again at every activation, keeping the choice.
    listaReabertaNaAtivacao(lkFabricante, [this] {
        shell::runGuarded([this] {
            const QVariant atual = lkFabricante->currentData();
            lkFabricante->clear();
            for (const commercial::FabricantePrevisao& f : commercial::ListaFabricantesPrevisao()) {
                lkFabricante->addItem(f.nome, f.id);
                lkFabricante->setItemData(lkFabricante->count() - 1, f.codigo, Qt::UserRole + 1);
            }
            lkFabricante->setCurrentIndex(atual.isValid() ? lkFabricante->findData(atual) : -1);
        });
    });
    lkFabricante->setFocus();
}

QString TfrmRelatorioEstoquePrevisto::btnConfirmarClick()
{
    if (lkFabricante->currentIndex() < 0) {
        platform::ui::showWarning(QStringLiteral("Informe o Fabricante"));
        lkFabricante->setFocus();
        return {};
    }
    const int fabrica = lkFabricante->currentData().toInt();
    const QString nome = commercial::NomePlanilhaEstoquePrevisto(lkFabricante->currentData(Qt::UserRole + 1).toString());
    const QList<commercial::LinhaEstoquePrevisto> linhas = commercial::LinhasEstoquePrevisto(fabrica);
    if (linhas.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum registro encontrado"));
        return {};
    }
    const bool ftp = ckbEnviarFTP->isChecked();
    QString pasta = ftp ? commercial::PastaArquivosFTP()
                        : platform::joinPath(platform::joinPath(platform::programFolder(), QStringLiteral("Excel")),
                                             QStringLiteral("Previsão do Estoque"));
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + pasta).toStdString());
    // The file name comes from the manufacturer's code: no separator leads elsewhere.
    QString seguro = nome;
    for (QChar& c : seguro)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            c = QLatin1Char('_');
    const QString caminho = platform::joinPath(pasta, seguro);
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::showWarning(QStringLiteral("Não foi possivel deletar o arquivo ") + seguro
                                  + QStringLiteral("\nFeche este arquivo caso esteja em uso."));
        return {};
    }
    try {
        platform::workbook::Writer w(caminho);
        commercial::PlanilhaEstoquePrevisto(linhas, shared::displayMasks().sMascaraQuantidade).writeTo(w.addSheet());
        w.close();
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::showWarning(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\n"
                                                 "programa Excel instalado nesta máquina."));
        return {};
    }
    if (ftp)
        platform::ui::showInfo(QStringLiteral("Arquivo gerado com sucesso"));
    else
        shared::entregaPlanilha(caminho, QStringLiteral("Arquivo gerado com sucesso"));
    return caminho;
}

namespace commercial::forms {

void installFerramentasEstoqueComercial()
{
    shell::registerForm(QStringLiteral("TfrmRelatorioEstoquePrevisto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmRelatorioEstoquePrevisto(parent); });
    installReparosOperacao();
    installCadastrosTransporteComercio();
    shell::registerForm(QStringLiteral("TfrmParRelPlanilhaOrdensCarregamento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelPlanilhaOrdensCarregamento(parent); });
    installAgendaEntregas();
}

}  // namespace commercial::forms

#include "commercial/forms/UnReimprimirEtiquetaExpedicao.h"

#include "platform/core/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmReimprimirEtiquetaExpedicao::TfrmReimprimirEtiquetaExpedicao(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmReimprimirEtiquetaExpedicao"));
    setWindowTitle(QStringLiteral("Consulta Códigos de Rastreamento"));
    btnConfirmar->setText(QStringLiteral("&Reimprimir Etiqueta para Expedição"));
    btnConfirmar->setFixedWidth(btnConfirmar->sizeHint().width());
    auto* coluna = new QVBoxLayout(areaParametros());
    DBGrid1 = new QTableWidget(0, 7, areaParametros());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Cód. Rastreamento"), QStringLiteral("Volume"), QStringLiteral("AR"),
                                        QStringLiteral("Qtde de Volume"), QStringLiteral("Nº NF"),
                                        QStringLiteral("Data Impressão"), QStringLiteral("Modalidade")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    coluna->addWidget(DBGrid1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(760, 320);
}

void TfrmReimprimirEtiquetaExpedicao::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    shell::runGuarded([this] { CarregaVolumes(); });
    DBGrid1->setFocus();
}

void TfrmReimprimirEtiquetaExpedicao::CarregaVolumes()
{
    volumes_ = commercial::VolumesExpedicao(iidNfComercio);
    DBGrid1->setRowCount(int(volumes_.size()));
    for (int i = 0; i < volumes_.size(); ++i) {
        const commercial::VolumeExpedicao& v = volumes_[i];
        const QStringList celulas{v.rastreamento,
                                  QString::number(v.volume),
                                  v.ar,
                                  QString::number(v.quantidade),
                                  v.numeroNf,
                                  v.impressao.toString(QStringLiteral("dd/MM/yyyy")),
                                  v.modalidade};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas[c]);
            if (c == 1 || c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(i, c, item);
        }
    }
    if (!volumes_.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
}

int TfrmReimprimirEtiquetaExpedicao::volumeSelecionado() const
{
    const int linha = DBGrid1->currentRow();
    return linha >= 0 && linha < volumes_.size() ? volumes_[linha].id : 0;
}

void TfrmReimprimirEtiquetaExpedicao::btnConfirmarClick()
{
    const int volume = volumeSelecionado();
    if (volume == 0)
        return;
    const QString erro = commercial::ImprimeEtiquetaExpedicao(iidNfComercio, volume);
    QApplication::processEvents();
    if (!erro.isEmpty())
        platform::ui::showError(erro);
}

namespace commercial::forms {

void installReimprimirEtiquetaExpedicao()
{
    shell::registerForm(QStringLiteral("TfrmReimprimirEtiquetaExpedicao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmReimprimirEtiquetaExpedicao(parent); });
}

}  // namespace commercial::forms

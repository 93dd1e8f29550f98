#pragma once

#include "commercial/UnEtiquetaExpedicao.h"
#include "shell/forms/UnParametroRelatorio.h"

#include <QList>

class QTableWidget;

// "Consulta Códigos de Rastreamento": the shipping volumes of one
// operation (property iidNfComercio, set by the per-document actions) with
// their tracking codes; the selected volume's label is printed again on the
// label printer of LPT1.
class TfrmReimprimirEtiquetaExpedicao : public TfrmParametroRelatorio {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio MEMBER iidNfComercio)
public:
    explicit TfrmReimprimirEtiquetaExpedicao(QWidget* parent = nullptr);

    int iidNfComercio = 0;
    QTableWidget* DBGrid1 = nullptr;  // IBQ_EtiquetaExpedicao

    // The volumes of the operation again, the first one selected.
    void CarregaVolumes();
    // The selected volume's label, printed; why not when the printer's
    // output refused it.
    void btnConfirmarClick();
    // The volume of the selected row (0 without rows).
    int volumeSelecionado() const;

protected:
    void FormShow() override;

private:
    QList<commercial::VolumeExpedicao> volumes_;
};

namespace commercial::forms {
void installReimprimirEtiquetaExpedicao();
}

#pragma once

#include "printing/forms/UnLayoutComposto.h"

#include <QDialog>
#include <functional>

// The layouts of service calls and the other document prints opened by the
// operation form: the check lists CL1 and CL2, the loading order OCA1, the
// technical service report RTA2 (printed on a pre-printed form at the
// model's margins), the calculation memorial MC1, the technical report RT1,
// duplicata model 07, the commission-on-receipt detail and the commercial
// contacts report.
namespace printing::forms {

enum class ModeloCheckList { CL1, CL2 };
// The services each check list marks, in their printed order.
const QStringList& ServicosCheckList(ModeloCheckList modelo);

PartesLayout PartesCheckList(int idNfComercio, ModeloCheckList modelo);
PartesLayout PartesOCA1(int idNfComercio);
PartesLayout PartesRTA2(int idNfComercio);
PartesLayout PartesMemorialCalculo(int idNfComercio);
PartesLayout PartesRelatorioTecnico(int idNfComercio);
PartesLayout PartesDuplicata07(int idNfComercio, int idCliente, int idEmpresa);
PartesLayout PartesComissaoRecebimento(int idNfComercio);
// None when the document has no task.
PartesLayout PartesContatosComerciais(int idNfComercio);

// The address of RT1's blocks: street, ", " + number when the street is
// there (even without a number), complement and district.
QString MontaEndereco(const QString& rua, const QString& numero, const QString& complemento, const QString& bairro);

// A window opened by class name that lays out its parts from its
// properties as it shows and holds their preview; the parts go with it.
class TfrmJanelaLayout : public QDialog {
    Q_OBJECT
public:
    using Montagem = std::function<PartesLayout(const QObject& propriedades)>;
    TfrmJanelaLayout(const QString& nome, const QString& titulo, Montagem montagem, QWidget* parent = nullptr);
    ~TfrmJanelaLayout() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Montagem montagem_;
    PartesLayout partes_;
    bool montado_ = false;
};

// Registers the dispatcher's routines and the windows opened by class name.
void InstalaLayoutsServicos();

}  // namespace printing::forms

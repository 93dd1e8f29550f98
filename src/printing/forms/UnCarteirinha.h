#pragma once

#include "printing/UnImpressaoPessoas.h"
#include "printing/forms/UnLayoutComposto.h"
#include "shell/forms/UnParametroRelatorio.h"

#include <QImage>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;

namespace printing::forms {

// The Code 128 of a card as a picture on white: the bars with their quiet
// zone and the code centred under them.
QImage ImagemCodigoCartao(const QString& codigo);

// One card per person, down the page, over the background picture: name,
// code, validity and modalities (left out with `apenasCodigo`), the photo
// of "Pessoas/<code>.JPG" (an empty area without one) and the bar code.
PartesLayout PartesCarteirinhas(const std::vector<pessoas::PessoaCartao>& pessoas, const QByteArray& fundo,
                                const QDate& validade, bool apenasCodigo);

}  // namespace printing::forms

// "Imprimir Cartão de Identificação".
class TfrmParRelImpressaoCarteirinha : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelImpressaoCarteirinha(QWidget* parent = nullptr);

    QRadioButton* rbPessoa = nullptr;
    QComboBox* RxDBLookupCombo1 = nullptr;
    QRadioButton* rbApenasSelecionados = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QDateEdit* DateEdit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    void btnConfirmarClick();

protected:
    void FormActivate() override;
    void FormShow() override;
};

namespace printing::forms {
void installCarteirinha();
}

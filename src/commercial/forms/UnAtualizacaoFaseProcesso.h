#pragma once

#include "shell/forms/UnFormPadrao.h"

#include <QMap>
#include <vector>

class QComboBox;
class QPushButton;

// "Alteração da Fase do Documento": into which phase each event moves a
// document of one operation type. Reads and saves through
// commercial::LeFasesNatureza / GravaFasesNatureza (one unit of work, so a
// failed save keeps the old configuration).
class TfrmAtualizacaoFaseProcesso : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmAtualizacaoFaseProcesso(QWidget* parent = nullptr);

    int iidNatOperacao = 0;
    // One list of phases per event, in the order of commercial::eventosFase().
    std::vector<QComboBox*> fases;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;

    // The type's configuration shown in the lists.
    void carrega();
    // The phases read again (a phase registered meanwhile is offered), each
    // list keeping its choice.
    void AtualizaListaFases();
    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void encheListas(const QList<int>& escolhidas);
    bool carregado_ = false;
};

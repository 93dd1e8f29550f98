#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// "Encerramento de MDF-e Avulso": the closing request of an MDF-e given by
// its key, authorisation protocol and closing city, and the answer the
// MDF-e monitor stored for it.
class TfrmParEncerramentoMDFeAvulso : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParEncerramentoMDFeAvulso(QWidget* parent = nullptr);

    QLineEdit* edtChaveAcesso = nullptr;
    QLineEdit* edtProtocoloAutorizacao = nullptr;
    QComboBox* lkCidadeEncerramento = nullptr;
    QLineEdit* edtResposta = nullptr;
    QLineEdit* edtDataHoraProcess = nullptr;
    QLineEdit* edtProtocoloEncerramento = nullptr;
    QPushButton* btnAtualizarResposta = nullptr;

    // "&Solicitar Encerramento": the request file written (empty when the
    // checks stopped it).
    QString btnSolicitarClick();
    // "&Atualizar Resposta": true when the answer closed the MDF-e.
    bool btnAtualizarRespostaClick();

protected:
    void FormActivate() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void carregaCidades();
    void iniciaProgramas();
    bool MostrarRespostaEncerramento(const QString& chave);
};

namespace exchange::forms {
void installParEncerramentoMDFeAvulso();
}

#pragma once

#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

// "Relatório de Correio Interno": one message of DmDezeridi->IBQ_COMUNICACAO
// on an A4 page, with the firm's logo; the recipient's name and the text
// are given by the mail screen (a text it hides prints empty).
class TfrmRelCorreioInterno : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelCorreioInterno(QWidget* parent = nullptr);
    ~TfrmRelCorreioInterno() override;

    platform::report::Element* lblDestinatario = nullptr;
    platform::report::Element* mmoMensagem = nullptr;

private:
    std::unique_ptr<platform::report::QueryRowSource> linhas_;
};

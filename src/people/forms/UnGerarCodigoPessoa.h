#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QLineEdit;

// "Gerar Novo Código da Pessoa": proposes the next person code, optionally
// within a prefix, and writes it into the people register's person row
// (DmDezeridi->IBQ_Pessoas), put into edit when it was not. It never saves
// the person: the register's Salvar and the code checks of the person rules
// do that.
class TfrmGerarCodigoPessoa : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmGerarCodigoPessoa(QWidget* parent = nullptr);

    QLineEdit* mskPrefixo = nullptr;

public slots:
    void btnConfirmarClick();
};

#include "shell/forms/UnParametroProcessamento.h"

TfrmParametroProcessamento::TfrmParametroProcessamento(QWidget* parent)
    : TfrmParametroPadrao(Tipo::Processamento, parent)
{
    setObjectName(QStringLiteral("frmParametroProcessamento"));
}

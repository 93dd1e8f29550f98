#include "fiscal/forms/FiscalForms.h"

#include "fiscal/forms/UnGeraArquivoISS.h"
#include "fiscal/forms/UnGeraArquivoSintegra.h"
#include "fiscal/forms/UnGerarPlanilhaImposto.h"
#include "fiscal/forms/UnGerarSpedFiscal.h"
#include "fiscal/forms/UnGerarSpedFiscalPisCofins2.h"
#include "fiscal/forms/UnTabelaCodigosNCMNBS.h"
#include "fiscal/forms/UnTabelasICMS.h"
#include "shell/forms/FormRegistry.h"

namespace fiscal::forms {

void installFiscalForms()
{
    shell::registerForm(QStringLiteral("TfrmTabelaGrupoICMS"), [](QWidget* parent) -> QWidget* { return new TfrmTabelaGrupoICMS(parent); });
    shell::registerForm(QStringLiteral("TfrmTabelaRegrasICMS"), [](QWidget* parent) -> QWidget* { return new TfrmTabelaRegrasICMS(parent); });
    shell::registerForm(QStringLiteral("TfrmTabelaRegrasGrupoICMS"),
                        [](QWidget* parent) -> QWidget* { return new TfrmTabelaRegrasGrupoICMS(parent); });
    shell::registerForm(QStringLiteral("TfrmGerarSpedFiscal2"), [](QWidget* parent) -> QWidget* { return new TfrmGerarSpedFiscal2(parent); });
    shell::registerForm(QStringLiteral("TfrmGeraArquivoSintegra"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGeraArquivoSintegra(parent); });
    shell::registerForm(QStringLiteral("TfrmGeraArquivoISS"), [](QWidget* parent) -> QWidget* { return new TfrmGeraArquivoISS(parent); });
    shell::registerForm(QStringLiteral("TfrmGerarPlanilhaImposto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarPlanilhaImposto(parent); });
    shell::registerForm(QStringLiteral("TfrmGerarSpedFiscalPisCofins2"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarSpedFiscalPisCofins2(parent); });
    installTabelaCodigosNCMNBS();
}

}  // namespace fiscal::forms

#include "commercial/UnPassosPendentesCalculo.h"

#include "platform/core/Pending.h"

namespace commercial::pendentes {

namespace {

void pendente(const char* nome) { platform::reachedPendingStep(QString::fromLatin1(nome)); }

}  // namespace

QStringList PassosPendentes()
{
    return {
        QStringLiteral("ValidaCNPJCPFPessoa"),
        QStringLiteral("VerificaOcorrenciaPessoa"),
        QStringLiteral("SelecionaCanalDivulgacao"),
        QStringLiteral("DefineLocaisArmazenagem"),
        QStringLiteral("PreencheIndicadoresItens"),
        QStringLiteral("CustoDesatualizado"),
        QStringLiteral("ExigeCustoAtualizado"),
        QStringLiteral("VerificaCustoDesatualizado"),
        QStringLiteral("CalculaCustoRealItem"),
        QStringLiteral("VerificaIESubstituto"),
    };
}

// Pending: ValidaCNPJCPFPessoa - the calculation step is not built: it logs when reached and does nothing
void ValidaCNPJCPFPessoa(int, int)
{
    pendente("ValidaCNPJCPFPessoa");
}
// Pending: VerificaOcorrenciaPessoa - the calculation step is not built: it logs when reached and does nothing
void VerificaOcorrenciaPessoa(int)
{
    pendente("VerificaOcorrenciaPessoa");
}
// Pending: SelecionaCanalDivulgacao - the calculation step is not built: it logs when reached and does nothing
void SelecionaCanalDivulgacao(int)
{
    pendente("SelecionaCanalDivulgacao");
}
// Pending: DefineLocaisArmazenagem - the calculation step is not built: it logs when reached and does nothing
void DefineLocaisArmazenagem(int)
{
    pendente("DefineLocaisArmazenagem");
}
// Pending: PreencheIndicadoresItens - the calculation step is not built: it logs when reached and does nothing
void PreencheIndicadoresItens(int)
{
    pendente("PreencheIndicadoresItens");
}
// Pending: CustoDesatualizado - the calculation step is not built: it logs when reached and answers 0
int CustoDesatualizado(int)
{
    pendente("CustoDesatualizado");
    return 0;
}
// Pending: ExigeCustoAtualizado - the calculation step is not built: it logs when reached and answers false
bool ExigeCustoAtualizado(int)
{
    pendente("ExigeCustoAtualizado");
    return false;
}
// Pending: VerificaCustoDesatualizado - the calculation step is not built: it logs when reached and answers false
bool VerificaCustoDesatualizado(int)
{
    pendente("VerificaCustoDesatualizado");
    return false;
}
// Pending: CalculaCustoRealItem - the calculation step is not built: it logs when reached and does nothing
void CalculaCustoRealItem(int)
{
    pendente("CalculaCustoRealItem");
}
// Pending: VerificaIESubstituto - the calculation step is not built: it logs when reached and does nothing
void VerificaIESubstituto(int)
{
    pendente("VerificaIESubstituto");
}

}  // namespace commercial::pendentes

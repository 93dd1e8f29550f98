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
        QStringLiteral("ValidaServicosCalculo"),
        QStringLiteral("CopiaLoteVendaItens"),
        QStringLiteral("CopiaLoteFabricacaoItens"),
        QStringLiteral("ExigeLoteFabricacao"),
        QStringLiteral("ExigeLoteVenda"),
        QStringLiteral("CustoDesatualizado"),
        QStringLiteral("ExigeCustoAtualizado"),
        QStringLiteral("VerificaCustoDesatualizado"),
        QStringLiteral("ValidaCustoEntradaDevolucao"),
        QStringLiteral("CalculaCustoRealItem"),
        QStringLiteral("AtualizaPrecosProduto"),
        QStringLiteral("VerificaIESubstituto"),
        QStringLiteral("CalculaComissaoCondicaoPagto"),
        QStringLiteral("CalculaComissaoDocumento"),
        QStringLiteral("VerificaIntegridadeDocumentosGerados"),
        QStringLiteral("AtualizaLoteFabricacaoProdutos"),
        QStringLiteral("AtualizaLoteVendaProdutos"),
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
// Pending: ValidaServicosCalculo - the calculation step is not built: it logs when reached and does nothing
void ValidaServicosCalculo(int)
{
    pendente("ValidaServicosCalculo");
}
// Pending: CopiaLoteVendaItens - the calculation step is not built: it logs when reached and does nothing
void CopiaLoteVendaItens(int)
{
    pendente("CopiaLoteVendaItens");
}
// Pending: CopiaLoteFabricacaoItens - the calculation step is not built: it logs when reached and does nothing
void CopiaLoteFabricacaoItens(int)
{
    pendente("CopiaLoteFabricacaoItens");
}
// Pending: ExigeLoteFabricacao - the calculation step is not built: it logs when reached and does nothing
void ExigeLoteFabricacao(int)
{
    pendente("ExigeLoteFabricacao");
}
// Pending: ExigeLoteVenda - the calculation step is not built: it logs when reached and does nothing
void ExigeLoteVenda(int)
{
    pendente("ExigeLoteVenda");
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
// Pending: ValidaCustoEntradaDevolucao - the calculation step is not built: it logs when reached and does nothing
void ValidaCustoEntradaDevolucao(int)
{
    pendente("ValidaCustoEntradaDevolucao");
}
// Pending: CalculaCustoRealItem - the calculation step is not built: it logs when reached and does nothing
void CalculaCustoRealItem(int)
{
    pendente("CalculaCustoRealItem");
}
// Pending: AtualizaPrecosProduto - the calculation step is not built: it logs when reached and does nothing
void AtualizaPrecosProduto(int)
{
    pendente("AtualizaPrecosProduto");
}
// Pending: VerificaIESubstituto - the calculation step is not built: it logs when reached and does nothing
void VerificaIESubstituto(int)
{
    pendente("VerificaIESubstituto");
}
// Pending: CalculaComissaoCondicaoPagto - the calculation step is not built: it logs when reached and does nothing
void CalculaComissaoCondicaoPagto(int)
{
    pendente("CalculaComissaoCondicaoPagto");
}
// Pending: CalculaComissaoDocumento - the calculation step is not built: it logs when reached and does nothing
void CalculaComissaoDocumento(int)
{
    pendente("CalculaComissaoDocumento");
}
// Pending: VerificaIntegridadeDocumentosGerados - the calculation step is not built: it logs when reached and does nothing
void VerificaIntegridadeDocumentosGerados(int)
{
    pendente("VerificaIntegridadeDocumentosGerados");
}
// Pending: AtualizaLoteFabricacaoProdutos - the calculation step is not built: it logs when reached and does nothing
void AtualizaLoteFabricacaoProdutos(int)
{
    pendente("AtualizaLoteFabricacaoProdutos");
}
// Pending: AtualizaLoteVendaProdutos - the calculation step is not built: it logs when reached and does nothing
void AtualizaLoteVendaProdutos(int)
{
    pendente("AtualizaLoteVendaProdutos");
}

}  // namespace commercial::pendentes

#include "commercial/UnPassosPendentesCalculo.h"

#include "platform/core/Pending.h"

namespace commercial::pendentes {

namespace {

void pendente(const char* nome) { platform::reachedPendingStep(QString::fromLatin1(nome)); }

}  // namespace

QStringList PassosPendentes()
{
    return {
        QStringLiteral("ExigeUFPlaca"),
        QStringLiteral("ValidaUFPlaca"),
        QStringLiteral("VerificaEmpresaSimplesIPI"),
        QStringLiteral("ValidaNossaEmpresa"),
        QStringLiteral("ValidaCNPJCPFPessoa"),
        QStringLiteral("VerificaOcorrenciaPessoa"),
        QStringLiteral("ValidaDatas"),
        QStringLiteral("ValidaContribuinteDestinatario"),
        QStringLiteral("AtualizaCadastroReceita"),
        QStringLiteral("ValidaNaturezaDocumento"),
        QStringLiteral("ValidaDadosDestinatario"),
        QStringLiteral("SelecionaCanalDivulgacao"),
        QStringLiteral("ValidaEnderecos"),
        QStringLiteral("ValidaDadosFiscaisDocumento"),
        QStringLiteral("ValidaDescontoTotal"),
        QStringLiteral("AvisaEntradasPendentesFornecedor"),
        QStringLiteral("DistribuiDescontos"),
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
        QStringLiteral("CalculaValoresIBSCBSItens"),
        QStringLiteral("AtualizaPrecosProduto"),
        QStringLiteral("CalculaPartilhaICMSUFDestino"),
        QStringLiteral("ValidarEnquadramentoIPI"),
        QStringLiteral("GravaTotalICMSUFDestino"),
        QStringLiteral("GeraTextoTributosAproximados"),
        QStringLiteral("MontarTextoFinalidadeMercadorias"),
        QStringLiteral("RecalcularICMSST"),
        QStringLiteral("ValidarTotaisICMS"),
        QStringLiteral("VerificaIESubstituto"),
        QStringLiteral("CalculaComissaoCondicaoPagto"),
        QStringLiteral("CalculaComissaoDocumento"),
        QStringLiteral("VerificaIntegridadeDocumentosGerados"),
        QStringLiteral("GravaLog"),
        QStringLiteral("DefineCalculoComissaoDocumento"),
        QStringLiteral("AtualizaTotaisIBSCBS"),
        QStringLiteral("VerificaPendenciasCliente"),
        QStringLiteral("AtualizaLoteFabricacaoProdutos"),
        QStringLiteral("AtualizaLoteVendaProdutos"),
        QStringLiteral("PreencheMacroSeisPorCento"),
    };
}


bool ExigeUFPlaca(int)
{
    pendente("ExigeUFPlaca");
    return false;
}
bool ValidaUFPlaca(int)
{
    pendente("ValidaUFPlaca");
    return false;
}
bool VerificaEmpresaSimplesIPI(int)
{
    pendente("VerificaEmpresaSimplesIPI");
    return true;
}
void ValidaNossaEmpresa(int, int)
{
    pendente("ValidaNossaEmpresa");
}
void ValidaCNPJCPFPessoa(int, int)
{
    pendente("ValidaCNPJCPFPessoa");
}
void VerificaOcorrenciaPessoa(int)
{
    pendente("VerificaOcorrenciaPessoa");
}
void ValidaDatas(int)
{
    pendente("ValidaDatas");
}
void ValidaContribuinteDestinatario(int)
{
    pendente("ValidaContribuinteDestinatario");
}
void AtualizaCadastroReceita(int)
{
    pendente("AtualizaCadastroReceita");
}
void ValidaNaturezaDocumento(int)
{
    pendente("ValidaNaturezaDocumento");
}
void ValidaDadosDestinatario(int)
{
    pendente("ValidaDadosDestinatario");
}
void SelecionaCanalDivulgacao(int)
{
    pendente("SelecionaCanalDivulgacao");
}
void ValidaEnderecos(int)
{
    pendente("ValidaEnderecos");
}
void ValidaDadosFiscaisDocumento(int)
{
    pendente("ValidaDadosFiscaisDocumento");
}
void ValidaDescontoTotal(int)
{
    pendente("ValidaDescontoTotal");
}
void AvisaEntradasPendentesFornecedor(int)
{
    pendente("AvisaEntradasPendentesFornecedor");
}
void DistribuiDescontos(int, int)
{
    pendente("DistribuiDescontos");
}
void DefineLocaisArmazenagem(int)
{
    pendente("DefineLocaisArmazenagem");
}
void PreencheIndicadoresItens(int)
{
    pendente("PreencheIndicadoresItens");
}
void ValidaServicosCalculo(int)
{
    pendente("ValidaServicosCalculo");
}
void CopiaLoteVendaItens(int)
{
    pendente("CopiaLoteVendaItens");
}
void CopiaLoteFabricacaoItens(int)
{
    pendente("CopiaLoteFabricacaoItens");
}
void ExigeLoteFabricacao(int)
{
    pendente("ExigeLoteFabricacao");
}
void ExigeLoteVenda(int)
{
    pendente("ExigeLoteVenda");
}
int CustoDesatualizado(int)
{
    pendente("CustoDesatualizado");
    return 0;
}
bool ExigeCustoAtualizado(int)
{
    pendente("ExigeCustoAtualizado");
    return false;
}
bool VerificaCustoDesatualizado(int)
{
    pendente("VerificaCustoDesatualizado");
    return false;
}
void ValidaCustoEntradaDevolucao(int)
{
    pendente("ValidaCustoEntradaDevolucao");
}
void CalculaCustoRealItem(int)
{
    pendente("CalculaCustoRealItem");
}
void CalculaValoresIBSCBSItens(int)
{
    pendente("CalculaValoresIBSCBSItens");
}
void AtualizaPrecosProduto(int)
{
    pendente("AtualizaPrecosProduto");
}
void CalculaPartilhaICMSUFDestino(int)
{
    pendente("CalculaPartilhaICMSUFDestino");
}
void ValidarEnquadramentoIPI(int, int)
{
    pendente("ValidarEnquadramentoIPI");
}
void GravaTotalICMSUFDestino(int)
{
    pendente("GravaTotalICMSUFDestino");
}
void GeraTextoTributosAproximados(int)
{
    pendente("GeraTextoTributosAproximados");
}
QString MontarTextoFinalidadeMercadorias(int)
{
    pendente("MontarTextoFinalidadeMercadorias");
    return QString();
}
void RecalcularICMSST(int)
{
    pendente("RecalcularICMSST");
}
void ValidarTotaisICMS(int)
{
    pendente("ValidarTotaisICMS");
}
void VerificaIESubstituto(int)
{
    pendente("VerificaIESubstituto");
}
void CalculaComissaoCondicaoPagto(int)
{
    pendente("CalculaComissaoCondicaoPagto");
}
void CalculaComissaoDocumento(int)
{
    pendente("CalculaComissaoDocumento");
}
void VerificaIntegridadeDocumentosGerados(int)
{
    pendente("VerificaIntegridadeDocumentosGerados");
}
void GravaLog(int, int)
{
    pendente("GravaLog");
}
void DefineCalculoComissaoDocumento(int)
{
    pendente("DefineCalculoComissaoDocumento");
}
void AtualizaTotaisIBSCBS(int)
{
    pendente("AtualizaTotaisIBSCBS");
}
void VerificaPendenciasCliente(int)
{
    pendente("VerificaPendenciasCliente");
}
void AtualizaLoteFabricacaoProdutos(int)
{
    pendente("AtualizaLoteFabricacaoProdutos");
}
void AtualizaLoteVendaProdutos(int)
{
    pendente("AtualizaLoteVendaProdutos");
}
void PreencheMacroSeisPorCento(int)
{
    pendente("PreencheMacroSeisPorCento");
}

}  // namespace commercial::pendentes

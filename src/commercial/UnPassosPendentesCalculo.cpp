#include "commercial/UnPassosPendentesCalculo.h"

namespace commercial::pendentes {

bool ExigeUFPlaca(int) { return false; }
bool ValidaUFPlaca(int) { return false; }
bool VerificaEmpresaSimplesIPI(int) { return true; }
void ValidaNossaEmpresa(int, int) {}
void ValidaCNPJCPFPessoa(int, int) {}
void VerificaOcorrenciaPessoa(int) {}
void ValidaDatas(int) {}
void ValidaContribuinteDestinatario(int) {}
void AtualizaCadastroReceita(int) {}
void ValidaNaturezaDocumento(int) {}
void ValidaDadosDestinatario(int) {}
void SelecionaCanalDivulgacao(int) {}
void ValidaEnderecos(int) {}
void ValidaDadosFiscaisDocumento(int) {}
void ValidaDescontoTotal(int) {}
void AvisaEntradasPendentesFornecedor(int) {}
void DistribuiDescontos(int, int) {}
void DefineLocaisArmazenagem(int) {}
void PreencheIndicadoresItens(int) {}
void ValidaServicosCalculo(int) {}
void CopiaLoteVendaItens(int) {}
void CopiaLoteFabricacaoItens(int) {}
void ExigeLoteFabricacao(int) {}
void ExigeLoteVenda(int) {}
int CustoDesatualizado(int) { return 0; }
bool ExigeCustoAtualizado(int) { return false; }
bool VerificaCustoDesatualizado(int) { return false; }
void CalcularTotaisDocumento(int) {}
void ValidaCustoEntradaDevolucao(int) {}
void CalculaCustoRealItem(int) {}
void CalculaValoresIBSCBSItens(int) {}
void AtualizaPrecosProduto(int) {}
void CalculaPartilhaICMSUFDestino(int) {}
void ValidarEnquadramentoIPI(int, int) {}
void GravaTotalICMSUFDestino(int) {}
void GeraTextoTributosAproximados(int) {}
QString MontarTextoFinalidadeMercadorias(int) { return QString(); }
void RecalcularICMSST(int) {}
void ValidarTotaisICMS(int) {}
void VerificaIESubstituto(int) {}
void CalculaComissaoCondicaoPagto(int) {}
void CalculaComissaoDocumento(int) {}
void VerificaIntegridadeDocumentosGerados(int) {}
void GravaLog(int, int) {}
void DefineCalculoComissaoDocumento(int) {}
void AtualizaTotaisIBSCBS(int) {}
void VerificaPendenciasCliente(int) {}
void AtualizaLoteFabricacaoProdutos(int) {}
void AtualizaLoteVendaProdutos(int) {}
void PreencheMacroSeisPorCento(int) {}

}  // namespace commercial::pendentes

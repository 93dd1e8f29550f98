#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The reads and writes of the operation form's small dialogs: the
// customer's equipment, the export details, the carrier and plate, the
// supplier's pending entries and the price options. Each write is a unit
// of work of its own, values bound.
namespace commercial {

// --- customer equipment ("Equipamentos do Cliente") ---
struct EquipamentoCliente {
    int idProduto = 0;
    QString codigo;
    QString registro;
    QString nome;
};
// The products registered as the customer's equipment (cad_produto.id_cliente), by code.
std::vector<EquipamentoCliente> EquipamentosCliente(platform::db::Transaction& tr, int idCliente);

// --- export details ("Informações para Exportação") ---
struct DetalhesExportacao {
    QString estado;    // SG_ESTADO_EMBARQUE
    QString local;     // DS_LOCAL_EMBARQUE
    QString registro;  // NO_REGISTRO_EXPORTACAO
    int situacao = 0;  // ID_ST_NF as read
};
DetalhesExportacao LeDetalhesExportacao(platform::db::Transaction& tr, int idNfComercio);
// The states, "<Nenhum>" aside: abbreviation and name, by name.
std::vector<std::pair<QString, QString>> EstadosEmbarque(platform::db::Transaction& tr);
// Exactly one of the state and the place filled.
bool ExportacaoIncompleta(const DetalhesExportacao& d);
inline QString MensagemExportacaoIncompleta()
{
    return QStringLiteral("Para emissão de NF-e de exportação, todos os campos marcados com asterisco vermelho deverão"
                          " estar preenchidos.");
}
// Stores the three values (an empty one as NULL); one unit of work.
void GravaDetalhesExportacao(int idNfComercio, const DetalhesExportacao& d);

// --- serial number of an equipment line ("Nº de Série") ---
QString LeNumeroSerie(platform::db::Transaction& tr, int idNfComercioSerie);
// The number in capitals (NULL when empty); one unit of work.
void GravaNumeroSerie(int idNfComercioSerie, const QString& numero);

// --- carrier and plate ("Alterar o Transportador e Placa do Veículo") ---
struct TransportePlaca {
    int idTransportador = 0;  // 0 for none
    QString nomeTransportador;
    QString placa;
    QString uf;
};
TransportePlaca LeTransportePlaca(platform::db::Transaction& tr, int idNfComercio);
// The first refusal of the plate ("Placa inválida") or of its state ("UF da
// placa inválida"), with the field; empty ones pass.
struct RecusaPlaca {
    bool campoUf = false;
    QString mensagem;
};
std::optional<RecusaPlaca> ValidaPlacaVeiculoNF(const QString& placa, const QString& uf);
// Stores plate and state (capitals, NULL when empty) and the carrier (NULL
// for 0); a carrier other than `idTransportadorAntigo` logs event 62 with
// the old and new carriers. One unit of work.
void GravarPlacaVeiculoNF(int idNfComercio, int idTransportadorAntigo, const TransportePlaca& t, int usuario);

// --- indirect expenses ("Despesas Indiretas da Operação Comercial") ---
struct DespesaIndireta {
    int id = 0;
    int idProduto = 0;  // 0: "<TODOS>"
    QString descricao;
    std::optional<platform::Decimal> valor;
    QDate data;
    QString comprovante;
};
// The operation's expenses that add to the cost but not to the total
// (st_incluir_valor other than "S"), newest first.
std::vector<DespesaIndireta> DespesasIndiretas(platform::db::Transaction& tr, int idNfComercio);
// The products of the operation's lines: key and "code - name".
OpcoesLista ProdutosDespesaIndireta(platform::db::Transaction& tr, int idNfComercio);
// The first required field missing ("O campo ... é obrigatório.").
std::optional<QString> ValidaDespesaIndireta(const DespesaIndireta& d);
// Inserts (key from the table's generator) or updates the row as an
// indirect one ("N"); one unit of work. The row's key.
int GravaDespesaIndireta(int idNfComercio, const DespesaIndireta& d);
void ExcluiDespesaIndireta(int idNfComercioDespesa);
// The group's standard rights over the register ("frmCadastroDespesasNF":
// cpfIncluir, cpfAlterar, cpfExcluir); group -1 holds them all.
struct DireitosDespesasIndiretas {
    bool incluir = false, alterar = false, excluir = false;
};
DireitosDespesasIndiretas DireitosDespesaIndireta(int grupoUsuario);
// The lines of the operation, in their order, whose real cost the closing
// of the register recomputes.
std::vector<int> ItensCustoReal(platform::db::Transaction& tr, int idNfComercio);
// Recomputes and stores each line's real cost (CalculaCustoRealItem) under
// the general progress; the progress closes also when a step fails.
void AtualizarCustoRealItens(int idNfComercio);

// --- supplier pending entries ("Entradas Pendentes Deste Fornecedor") ---
struct EntradaPendente {
    int id = 0;
    QDate emissao;
    QString serie;
    int numero = 0;
    platform::Decimal valor;
    QString refFornecedor;
    QString nossaRef;
    QString prazoEntrega;
    QString fase;
    bool marcado = false;
};
// The supplier's documents waiting for goods (stock movement 3), by date,
// series and number.
std::vector<EntradaPendente> EntradasPendentesFornecedor(platform::db::Transaction& tr, int idFornecedor);
// The marked documents leave the pending entries (movement 5); one unit.
void CancelaEntradasPendentes(const std::vector<int>& documentos);

// --- price options ("Sugerir o Valor Unitário (2)") ---
struct PrecoTabela {
    QString tabela;
    platform::Decimal preco;
};
// The product's prices in the active tables the user may see and valid on
// `hoje`, by table and price.
std::vector<PrecoTabela> PrecosTabelasProduto(platform::db::Transaction& tr, int idProduto, int idUsuario,
                                              const QDate& hoje);
// The line's total at the chosen unit price: quantity x price, four places.
platform::Decimal TotalPrecoEscolhido(platform::Decimal unitario, platform::Decimal quantidade);

}  // namespace commercial

#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"

#include <QString>
#include <array>
#include <optional>

// The goods-receipt conference of a product line ("Conferência para Entrada
// de Produtos"): what the clerk is shown of the product, how the number
// boxes read and show their values, the checks of the confirmation in
// their order and the product register's update.
namespace commercial {

struct ProdutoConferencia {
    int id = 0;
    QString codigo;           // CD_PRODUTO
    QString especificacoes;   // TX_ESPECIFICACOES
    QString dadosAdicionais;  // TX_DADOS_ADICIONAIS
    QString anexo;            // NM_WEB_SITE
    platform::Decimal pesoBruto;
    platform::Decimal comprimento;
    platform::Decimal altura;
    platform::Decimal largura;
};
ProdutoConferencia LeProdutoConferencia(platform::db::Transaction& tr, int idProduto);

// The verdict codes of each group, in the order of its choices:
// technical text -221..-223, photo -224..-227, attachment -228..-230.
int CodigoSituacaoEspecificacao(int escolha);
int CodigoSituacaoFoto(int escolha);
int CodigoSituacaoAnexo(int escolha);

// A number box: on entering, the thousands points go; on leaving, the text
// read with a decimal comma is shown as "###,###,##0.000" (weight) or
// "###,###,##0.0" (dimensions). A text that is not a number reads empty.
QString SemSeparadorMilhar(const QString& texto);
std::optional<platform::Decimal> LeNumeroConferencia(const QString& texto);
QString FormataPesoConferencia(platform::Decimal peso);
QString FormataMedidaConferencia(platform::Decimal medida);
// The keys a number box takes: digits and the comma (backspace aside).
bool TeclaNumeroConferencia(QChar c);

// What the clerk stated. A verdict is the index of its choice, -1 for none;
// the numbers are the boxes' texts.
struct Conferencia {
    int especificacao = -1;
    int foto = -1;
    int anexo = -1;
    QString peso;
    QString comprimento;
    QString altura;
    QString largura;
};
enum class CampoConferencia { Especificacao, Foto, Anexo, Peso, Comprimento, Altura, Largura };
struct RecusaConferencia {
    CampoConferencia campo;
    QString mensagem;
};
// The first check the conference fails, in the dialog's order.
std::optional<RecusaConferencia> ValidaConferencia(const Conferencia& c);

// Writes the verdicts, the weight (gross and net alike) and the three
// dimensions into the product, on the transaction given (the line's save
// commits it). The conference must pass ValidaConferencia.
void GravaConferencia(platform::db::Transaction& tr, int idProduto, const Conferencia& c);

// The product's photo "Produtos/<code>.JPG" under the data folder, the
// folder's and file's names matched without regard to letter case; empty
// when there is no code or no such regular file.
QString LocalizaFotoProduto(const QString& pastaDados, const QString& codigo);
// The same for "<subpasta>/<code>.JPG" (a person's picture under "Pessoas").
QString LocalizaImagemPastaDados(const QString& pastaDados, const QString& subpasta, const QString& codigo);

// How "Abrir Anexo" treats the product's attachment text.
enum class TipoAnexo { Nenhum, Endereco, Arquivo, Invalido };
TipoAnexo ClassificaAnexo(const QString& anexo);

}  // namespace commercial

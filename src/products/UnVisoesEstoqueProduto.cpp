/*
 * Keeps one program-wide pointer to the installed stock views, null until set and not owned here,
 * and lists the storage order labels.
 */
#include "products/UnVisoesEstoqueProduto.h"

namespace products {

namespace {
VisoesEstoqueProduto*& visoesInstaladas()
{
    static VisoesEstoqueProduto* visoes = nullptr;
    return visoes;
}
}  // namespace

QStringList OrdensArmazenagem()
{
    // Positions are the `ordem` values passed to Armazenagem, so moving a label changes its
    // meaning.
    return {QStringLiteral("Data do Lote"), QStringLiteral("Apresentação + Lote + Menor Qtde"),
            QStringLiteral("Lote + Menor Qtde"),  QStringLiteral("Padrão + Lote"),
            QStringLiteral("Local + Lote"),       QStringLiteral("Menor Qtde"),
            QStringLiteral("Maior Qtde")};
}

void setVisoesEstoqueProduto(VisoesEstoqueProduto* visoes) { visoesInstaladas() = visoes; }
VisoesEstoqueProduto* visoesEstoqueProduto() { return visoesInstaladas(); }

}  // namespace products

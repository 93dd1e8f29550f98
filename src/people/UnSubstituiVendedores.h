#pragma once

#include <functional>

namespace platform::db {
class Database;
}

// Dissolves a seller pair ("Dupla de Vendedores", itself a person marked
// as seller): wherever the pair is the seller of a person or of a
// commercial operation, the first seller takes its place and the second
// becomes the person's representative or the operation's second seller.
namespace people {

struct ResultadoSubstituicaoVendedores {
    int pessoas = 0;     // people whose seller was the pair
    int operacoes = 0;   // operations whose seller was the pair
};

// Both passes in one transaction of its own on `banco`: a failure (or an
// exception thrown by `passo`) rolls every change back and is passed on.
// `passo` is called after each pass (1: people, 2: operations) with the
// rows it changed.
ResultadoSubstituicaoVendedores SubstituiVendedores(platform::db::Database& banco, int idDupla, int idVendedor1, int idVendedor2,
                                                    const std::function<void(int passo, int linhas)>& passo = {});

}  // namespace people

#pragma once

// Gives every person without a salesman the salesman of the latest
// commercial operation addressed to him that has one (any kind of
// operation; among operations of the same latest date, the first the
// database returns). Each person's update is committed on its own, so a
// failure keeps the updates already made; a person who has a salesman is
// never touched. Answers how many persons were updated.

namespace shell {

int AtualizaVendedorClientes();

}  // namespace shell

#pragma once

#include "banking/UnRemessa.h"

// Banco Inter (bank 077), CNAB 400: collection model 20. The bank numbers
// the boletos: the detail carries zeros as nosso número and the title's id
// as seu número, which the return brings back.
namespace banking {

// The message lines of an instruction text: the text itself, uncut, when it
// has fewer than two lines; otherwise its first five lines, each cut to
// `largura`, a single blank for each of them the text does not have.
QStringList SepararLinhasMensagem(const QString& texto, int largura);

// "CI400_001_" and the file number in seven digits.
QString nomeBaseInter(int noArquivo);

// Header, one detail per title followed by a message record (type 2) when
// its instruction text has two lines or more, trailer with the number of
// titles. A fine of 100 % or more does not fit the layout: its titles are
// logged and left out.
ArquivoRemessa remessaInter400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                               const CabecalhoRemessa& cabecalho);

}  // namespace banking

#pragma once

// Service withholdings of a commercial operation at its issue: the ISS of
// the operation, the ISS its client withholds, the services billed to that
// client in the month, and the withheld taxes (IR, PIS, COFINS, CSLL as
// entered on the operation, ISS as computed here) carried onto the first
// installment, whose net amount becomes its value less what the client
// withholds.
//
// Service treatment applies to an operation with services whose company is
// in tax regime -160:
//   ISS withheld = Arredonda(total of the document x the rate of the client's
//     delivery city / 100, 2), when the operation type is subject to ISS and
//     the client is a legal entity (a natural person withholds no ISS);
//   ISS = the company's rate / 100 x the services (plus the products when
//     the client's ST_INCLUIR_VALOR_PROD_BASE_ISS is "S");
//   the month's services to the client (every registration with the same
//     CNPJ/CPF; the client's own registration when it has none), kept when
//     the company and the operation type are subject to federal taxes and
//     the company has a withholding rate;
//   the first installment must cover the withholdings: otherwise the user
//     is told the minimum and the issue stops (platform::SilentAbort).
// Any other operation keeps no ISS and carries the federal withholdings to
// its first installment. Each installment's net amount is
//   VL_DOCUMENTO + additions - reductions - withholdings + exchange variation,
// a missing value counting as 0 on its own.
//
// Runs on the general transaction of the main connection as one unit of
// work: everything is committed at the end, or nothing is written (a refusal,
// a locked row or any database error undoes every write of the call).
void CalculaRetencoesServico(int idNfComercio);

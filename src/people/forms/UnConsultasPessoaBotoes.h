#pragma once

class TfrmCadastroPessoas;

namespace people::forms {

// The register's buttons that reach outside the person's own fields:
// - on the documentation pages, the public consultation pages (CPF, CNPJ,
//   Sintegra, SUFRAMA, CCC, Simples Nacional/SIMEI), opened with the links of
//   the parameters (http(s) only), and on the legal-entity page the
//   company's substitute registrations with their count;
// - on "(3E) Nossa empresa", the transmitter settings (after their checks),
//   the fiscal-book profile and the agreement page of its ICMS clause;
// - on "(4F) Integração", the field-service system's inclusion request and
//   client page;
// - the help button of each group, opening its tutorial page.
// The own company's buttons are enabled only for an own company.
void MontaConsultasPessoa(TfrmCadastroPessoas& tela);

}  // namespace people::forms

#pragma once

#include <QString>
#include <optional>

namespace platform::db {
class DataSet;
}

// The checks of a person's identifying fields as the user leaves them in the
// people register (the number of the CPF or CNPJ, the number authorised to
// download the NF-e XML, the state registration, the names and the vehicle
// plate) and the document
// check of a contact. Each tells the user through the message gate and
// answers whether the user may leave the field; the screens only move the
// focus back.

namespace people {

// Mask of a CPF and of a CNPJ for the field's display (literals never
// stored).
inline const char* const kMascaraCPF = "###.###.###-##;0; ";
inline const char* const kMascaraCNPJ = "##.###.###/####-##;0; ";

// The person's NO_CNPJ_CPF as the user leaves its CPF (tipo 1) or CNPJ
// (tipo 2) edit. Nothing is checked when the number is empty or equal to
// `valorAnterior` (the number when the edit began). Otherwise the number
// goes through ValidaCNPJCPF (check digits, the duplicate policy, the
// administrator's authorisation; the previous value is empty while the row
// is inserted) and the number it gives back is written into the field (the
// dataset put into edit). False when it gave nothing: the number stays
// refused and the user must not leave the edit.
bool VerificaCNPJCPFPessoa(platform::db::DataSet& pessoas, int tipo, const QString& valorAnterior);

// The same check again as the person is posted, so a number refused on
// leaving its edit (or never checked) cannot be saved by Salvar, F3 or a
// page change: a number that is neither the one the edit began with nor
// the one this check last accepted for the row goes through
// VerificaCNPJCPFPessoa as a CPF for a natural person (TP_PESSOA "F"), a
// CNPJ otherwise; a refusal (its message already shown) stops the post by
// SilentAbort.
void VerificaCNPJCPFAoGravar(platform::db::DataSet& pessoas, const QString& valorAnterior);

// NO_CNPJ_CPF_XML_NFE as the user leaves its edit with `digitado`: when it
// is not empty and differs from `valorAnterior` (the value when the edit
// began), it is checked as a CNPJ (with that previous value, none while
// inserting); the result (possibly empty) is written into the field. False
// when the result was empty (the field is cleared, the focus goes back).
bool VerificaCNPJCPFXmlNFe(platform::db::DataSet& pessoas, const QString& digitado, const QString& valorAnterior);

// NM_PESSOA or NM_PESQUISA as the user leaves its edit: apostrophes are
// taken out of the field, an empty NM_PESQUISA takes the first 40
// characters of NM_PESSOA (leaving NM_PESSOA only), and while the person is
// being inserted a name that another person has already is refused with
// "Razão Social já cadastrada !" / "Nome Fantasia já cadastrado !" (false).
// The name is compared as a parameter.
bool VerificaNomePessoa(platform::db::DataSet& pessoas, const QString& campo);

// How many persons other than `idPessoa` (-1: none) carry the name in the
// column (NM_PESSOA or NM_PESQUISA).
int ContaPessoasComNome(const QString& campo, const QString& nome, int idPessoa);

// "Validar CPF" (tipo 1) and "Validar CNPJ" (tipo 2) of the documentation
// pages on the number shown: an empty number says nothing (true); a length
// other than 11 (CPF) or 14 (CNPJ) or wrong check digits show the error
// "Número do CPF incorreto !" / "Número do CNPJ incorreto !" (false); a
// right number, when `mostrarSucesso`, "CPF correto" / "CNPJ OK!".
bool ValidaDocumentoDigitado(int tipo, const QString& numero, bool mostrarSucesso);

// The state registration (NO_IE_RG) of a legal person checked for its state
// (UF_EMISSOR_RG_IE) as the user leaves either edit of the legal-entity
// documentation: "Inscrição Estadual Inválida para este estado" (warning,
// false) or "Inscrição Estadual OK". Nothing is checked, nor shown, for an
// empty registration, for "MEI" or without a state. "ISENTO" and "MEI"
// follow the documents' rule first (shared::RecusaInscricaoSemContribuinte):
// for a legal person not marked as an ICMS contributor (`ctContribuinte`)
// they get the documents' refusal, as a warning (false), with where the
// mark is set. The number stays as typed either way.
bool VerificaInscricaoEstadualPessoa(const QString& inscricao, const QString& uf, const QString& tpPessoa = QStringLiteral("J"),
                                     const QString& ctContribuinte = QStringLiteral("S"));

// DS_PLACA_VEICULO as the user leaves the plate edit of the commercial
// defaults: an invalid plate warns "Placa inválida" (false).
bool VerificaPlacaPessoa(const QString& placa);

// The document of a contact (its CPF, or a delivery recipient's CPF or
// CNPJ) as the user leaves its edit, as typed without the mask's literals.
// Empty: accepted without a mask (an empty optional is never returned for
// it). Otherwise a length of neither 11 nor 14, or wrong check digits, warn
// and give nothing (the user stays in the edit); a right number gives the
// mask the field takes (kMascaraCPF or kMascaraCNPJ).
std::optional<QString> VerificaDocumentoContato(const QString& texto);

// The edit mask of NO_CNPJ_CPF for the text already there: the CPF mask for
// 11 characters, the CNPJ mask for 14, none otherwise.
QString MascaraDocumento(const QString& texto);

}  // namespace people

#pragma once

#include <QString>

// The folders of the NF-e transmitter and of the NF-e backup: where a
// request file is dropped, where the transmitter puts what it processed,
// and where the authorised and denied NF-e are kept for later prints.
// Stored settings may hold Windows paths ("D:\UniNFe\"); every path given
// back uses this machine's separators and ends in one.

namespace exchange {

// The NF-e company context: the transmitter root, the CNPJ and the issuing
// flag of the company the request writers work for, kept for the whole
// process (the company loaded last wins).
struct NfeCompanyContext {
    QString PastaRaizNFe;
    QString CNPJEmpresaNFe;
    QString EmpresaEmitenteNFe;
};
NfeCompanyContext& nfeCompanyContext();

}  // namespace exchange

// TAB_PARAMETRO.NM_CAMINHO_RAIZ_NFE with a final separator (an empty setting
// gives the separator alone).
QString RetornaPastaRaizNFe();

// A folder as the parameters store it ("\" or "/", always one at its end)
// as this machine's path: "/" separators, one between two levels, one at
// the end; an empty setting stays empty.
QString PastaGravadaNFe(const QString& gravada);

// The transmitter folder of a kind under `base` (a company's folder: the
// root followed by its CNPJ): 1 "Envio", 2 "EnvioEmLote", 3 "Retorno",
// 4 "Enviado", 5 "Erro", 6 "Validar", 8 "Validar/Validado",
// 9 "Enviado/Autorizados", 10 "Enviado/Denegados", 11
// "Enviado/EmProcessamento", 12 "Retorno/OK"; any other kind gives an empty
// text. Creates nothing.
QString RetornaPastaUniNFe(int tipo, const QString& base);

// The backup folder of the company's authorised (or, with `denegado`,
// denied) NF-e of one month (`subpasta`, "yyyymm"): the server's data
// folder, "Backup NFe", the CNPJ, "Autorizados" or "Denegados", the month.
// An empty `cnpj` is read from the company `idEmpresa` and becomes the
// context's CNPJ. Each level is created when missing (a failure to create
// is left to whoever writes there). An empty CNPJ, or a CNPJ or month that
// is not letters and digits only, would name another folder: it raises
// std::runtime_error.
QString RetornaPastaBackupNFe(const QString& cnpj, const QString& subpasta, int idEmpresa, bool denegado);
// The same folder for a CNPJ already known, only named: nothing is created,
// so whoever only looks for a file there leaves the disk as it was. The
// same refusals as above.
QString CaminhoPastaBackupNFe(const QString& cnpj, const QString& subpasta, bool denegado);

namespace exchange {

// What the transmitter settings form shows of a company: its CNPJ, names,
// the state of its billing address (empty without one) and the NF-e
// environment of the parameters (its option's description).
struct DadosConfiguracaoUninfe {
    QString cnpj;
    QString nome;
    QString nomeReduzido;
    QString estado;
    QString ambiente;
};
DadosConfiguracaoUninfe LeDadosConfiguracaoUninfe(int idPessoa);

}  // namespace exchange

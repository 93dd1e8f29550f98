#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariantMap>

#include <functional>

namespace fiscal {
class DecisoesCalculo;
}

// The electronic documents an issued operation starts: the CT-e that
// carries its NF-e and the MDF-e that lists it, each opened in its own
// window (by class name, through AbreTelaOperacao) either on the record
// already linked or on a new record filled from the operation; and the
// print of an NFS-e by the company's billing city. Refusals are message
// boxes followed by the silent abort; questions go through the decisions
// interface. Reads are on a transaction of their own (committed rows).

namespace commercial {

// The CT-e issuers (0.17's readers): how many persons issue CT-e, the first
// of them (lowest id, 0 when none), whether a person does ("S"), and the
// person's operation type for CT-e (0 when none).
int RetornaQtdeEmitentesCTe();
int RetornaEmitenteCTe();
QString RetornaSTEmitenteCTe(int idPessoa);
int RetornaNaturezaCTePessoa(int idPessoa);

// ValidaGeracaoCTe: refuses a document not IMPRESSO or not an NF-e (model
// 55); false when the CT-e may be started.
bool ValidaGeracaoCTe(int idNfComercio);

// What the CT-e window receives for a new record: its columns, and the
// operation whose NF-e it links (pc_IncluirNFeAutomatico) before it
// computes the freight.
struct NovoCTe {
    int idEmpresaCte = 0;
    QDate dtEmissaoCte;
    int idRemetenteCte = 0;
    int idDestinatarioCte = 0;
    int idServico = 0;          // 0: not set
    int idPapelTomadorServ = 0;  // 0: not set
    int idNfComercio = 0;
};

// What GeraCTeDocumento did: opened the CT-e linked already (idCte), asked
// for a new one (novo), or nothing (the link's question answered No).
struct AberturaDocumento {
    int idExistente = 0;
    bool novo = false;
    QVariantMap propriedades;  // what the window was given
};

// GeraCTeDocumento: the refusals (no issuer, no CT-e operation type of the
// recipient, no plate), then the CT-e linked to the NF-e (asked first) or a
// new one filled from the operation.
AberturaDocumento GeraCTeDocumento(int idNfComercio, fiscal::DecisoesCalculo& decisoes, const QDate& hoje);

// ValidaGeracaoMDFe: refuses a document not IMPRESSO or not an NF-e; when
// an MDF-e lists the NF-e already, asks and opens it (true, also when
// answered No: nothing more is to be done); false when a new one may be
// made.
bool ValidaGeracaoMDFe(int idNfComercio, fiscal::DecisoesCalculo& decisoes, AberturaDocumento* aberto = nullptr);

// What the MDF-e window receives for a new record; `placa` and
// `dtEmissaoDocumento` go to its pc_IncluirNFeAutomatico.
struct NovoMDFe {
    int idEmpresa = 0;
    QDate dtEmissaoMdf;
    QString hrEmissaoMdf;  // "hh:mm:ss"
    QDate dtPrevViagem;
    QString hrPrevViagem;
    int idVeiculo = -1;  // -1: no vehicle of the plate
    QString placa;
    QDate dtEmissaoDocumento;
};

// btnGerarMDFeClick after the window check: the issuer and plate refusals,
// then a new MDF-e filled from the operation.
AberturaDocumento GeraMDFeDocumento(int idNfComercio, const QDateTime& agora);

// ImprimeNFSe: the NFS-e of the operation by the company: the national
// system's print, the municipality's site (only an http or https address),
// or the city's own layout; true when something was printed or opened.
bool ImprimeNFSe(int idNfComercio);

// The NFS-e routines of the national system that the print calls (their
// area sets them; unset ones say the routine is not available).
struct RotinasNFSeNacional {
    std::function<void()> ConfigurarConexaoPadrao;
    std::function<bool(int idNfComercio)> ImprimirNFSeRetornoConsulta;
    std::function<bool(int idNfComercio)> ImprimirNFSeRetornoLote;
};
RotinasNFSeNacional& rotinasNFSeNacional();

// Whether the text is an absolute http or https address (what the NFS-e
// link may open).
bool EnderecoWebSeguro(const QString& endereco);

// Sets ImprimeNFSe into the print's documents.
void InstalaImpressaoNFSe();

}  // namespace commercial

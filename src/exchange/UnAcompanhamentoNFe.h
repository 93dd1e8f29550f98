#pragma once

#include "shared/UnDatas.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

// Following an NF-e request to its end while "Detalhes da Nf-e" is open:
// the register row is re-read each tick, the authorised DANFE is printed
// once, the cancelled DANFE once the cancellation protocol arrives, a
// duplicate answer becomes a situation query, and on closing the outcome
// is carried into the commercial operation (IMPRESSO, or CANCELADO with the
// cancellation of the document). The ticks are plain calls: the dialog's
// timers drive them, the tests call them.

namespace exchange {

// What the operation form and the follow-up share.
struct EstadoAcompanhamentoNFe {
    QString acao;                           // "imprimir", "cancelar" or "detalhe"
    bool imprimirAcionado = false;          // an issue request was written
    bool cancelarDocumento = false;         // a cancellation waits for its answer
    bool imprimirDANFECancelamento = false; // print the cancelled DANFE when it comes
};

// What the outcome does to the commercial operation (the form does it on
// the document it shows).
class OperacaoAcompanhada {
public:
    virtual ~OperacaoAcompanhada() = default;
    virtual void statusNF(int situacao) = 0;
    virtual void cancelarDocumento(const QString& texto, bool devolvido) = 0;
    virtual void habilitaCancelamento() = 0;
};

// The register row of the operation as the dialog shows it.
struct RegistroNFe {
    QVariant cdStNfe, cdStCancel, cdStSit, cdStRecebto, cdStLote;
    QString chave, protocolo, protocoloCancelamento, serie, logProcesso;
    QDateTime remessa;
    QDate emissao;
    int idEmpresa = 0, idNatOperacao = 0;
    // What the details window shows besides: the issue settings by their
    // descriptions, the numeric code, the lot, the receipt, the times of
    // each answer, the cancellation reason and the last situation query.
    QString formaEmissao, ambiente, finalidade, motivoCancelamento;
    QString codigoNumerico, lote, recibo, protocoloSituacao;
    QDateTime recebimento, processamento, cancelamento, situacao;
};
RegistroNFe LeRegistroNFe(int idNfComercio);

// The date from which 302 and 303 are rejections, not denials.
QDate DataControleNotaDenegada();

class AcompanhamentoNFe {
public:
    AcompanhamentoNFe(int idNfComercio, EstadoAcompanhamentoNFe& estado, OperacaoAcompanhada& operacao);

    // Shown: nothing printed yet.
    void inicia();
    // Timer 1: true when the dialog closes.
    bool tickAcompanhamento(const QDate& hoje = shared::hoje());
    // Timer 2: true when the dialog closes. While the cancellation answer
    // stays 573 one situation query is written a minute at most.
    bool tickDuplicidade(const QDateTime& agora = shared::agoraEmpresa());
    // The close request: false keeps the dialog open.
    bool podeFechar(const QDate& hoje = shared::hoje());
    // Whether timer 2 still runs.
    bool duplicidadeAtiva() const { return duplicidadeAtiva_; }

    int idNfComercio() const { return id_; }
    bool imprimiu() const { return imprimiu_; }

private:
    int id_;
    EstadoAcompanhamentoNFe& estado_;
    OperacaoAcompanhada& operacao_;
    bool imprimiu_ = false;
    bool duplicidadeAtiva_ = true;
    QDateTime ultimaConsulta_;
};

// The authorised DANFE of the operation to the DANFE printer: file, copies,
// configuration and the e-mail lists (each list one argument of its own).
// A missing file is told and nothing is printed; a printer that does not
// start is told. True when printed.
bool ImprimirDANFEAutorizado(int idNfComercio);
// The parameters the authorised DANFE is printed with (no file check).
QStringList ParametrosDANFEAutorizado(int idNfComercio, QString* arquivo = nullptr);
// The cancelled DANFE of the operation; true when printed.
bool ImprimirDANFECancelado(int idNfComercio);

// What the dialog shows for a status code: the description and the action
// of codes starting with "1" (list 52); other codes open the rejection
// search page when it is an http(s) address (workstation setting
// "NFe/pesquisaRejeicao"). Empty code: nothing.
struct DetalhesSituacao {
    QString descricao, acao;
    bool abriuPesquisa = false;
};
DetalhesSituacao MostrarDetalhesSituacao(const QString& codigo);
// The address the rejection search would open for a code (empty: no
// usable setting).
QString EnderecoPesquisaRejeicao(const QString& codigo);

// The reason of the operation's cancellation (mov_nf_comercio and its
// register row), committed.
void GravarMotivoCancelamento(int idNfComercio, int idMotivo);

}  // namespace exchange

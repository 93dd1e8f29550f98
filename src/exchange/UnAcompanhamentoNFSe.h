#pragma once

#include "exchange/UnAcompanhamentoNFe.h"
#include "shared/UnDatas.h"

#include <QDateTime>
#include <QString>
#include <functional>

// Following an NFS-e while "Detalhes da NFS-e" is open: the `mov_nfse` row
// of the operation is read again each second, a waiting lot ("E92", "E4")
// gets status requests, the authorised NFS-e is printed once (by the
// action the operation form was doing: "imprimir", "detalhe", "cancelar",
// "consulta"), its number is carried into the operation and its
// receivables, an authorised cancellation cancels the operation. The ticks
// are plain calls with the clock given: the dialog's timers drive them,
// the tests call them.

namespace exchange {

// The operation's latest `mov_nfse` row as the dialog shows it.
struct RegistroNFSe {
    int idNfse = 0;
    QString chaveEnvio, lote, protocolo, situacaoLote, ambiente, mensagem, correcao;
    QString chaveAcesso, situacaoNFSe, verificacao, link;
    QDateTime envio, recebimento, autorizacao, cancelamento;
    // A verification code other than empty or "000".
    bool autorizada() const;
};
RegistroNFSe LeRegistroNFSe(int idNfComercio);

// What the follow-up asks of the rest of the system (the dialog sets the
// screens; the defaults are the NFS-e routines).
struct ServicosNFSe {
    std::function<QString(const QString& chaveAcesso)> consultaLote;   // GerarConsultaLoteNFSe
    std::function<QString(const QString& chaveEnvio)> consultaRps;     // GerarConsultaNFSePorRPS
    std::function<bool(int idNfComercio)> imprimeNacional;            // ImprimirNFSeRetornoLote
    std::function<bool(const QString& endereco)> abreLink;            // the desktop's browser
    std::function<bool(const QString& classe, int idNfComercio)> abreLayout;  // a print layout's preview
    std::function<void(int idNfComercio)> criaTarefaCancelamento;     // city 4104907
    std::function<void()> recarregaOperacao;                          // the form reads its operation again
    std::function<bool()> podeExcluir;                                // the user's right on "Excluir Lote Enviado"
};

class AcompanhamentoNFSe {
public:
    AcompanhamentoNFSe(int idNfComercio, EstadoAcompanhamentoNFe& estado, OperacaoAcompanhada& operacao,
                       ServicosNFSe servicos = {});

    // Shown: the issuing system read, the countdown at 10.
    void inicia();
    // The refresh (every second): true when the dialog closes.
    bool tickAtualizacao();
    // The countdown (every second while waiting). At 0 a status request is
    // written, and while the lot keeps waiting at most one a minute after.
    void tickContagem(const QDateTime& agora = shared::agoraEmpresa());
    // "Imprimir": true when the dialog closes.
    bool imprimir();
    // The number and situation carried into the operation.
    void sincroniza();
    // "Excluir Lote Enviado": true when the row was deleted.
    bool excluir();
    // The close request: the outcome, and the homologation notice.
    void fecha();

    const RegistroNFSe& registro() const { return reg_; }
    bool aguardando() const { return aguardando_; }
    bool imprimirHabilitado() const { return reg_.autorizada(); }
    int contagem() const { return contagem_; }
    QString textoContagem() const;
    int solicitacoes() const { return solicitacoes_; }

private:
    bool nacional() const { return nacional_; }
    bool abreLinkImpressao();
    void aplicaNumero();

    int id_;
    EstadoAcompanhamentoNFe& estado_;
    OperacaoAcompanhada& operacao_;
    ServicosNFSe s_;
    RegistroNFSe reg_;
    bool nacional_ = false;
    int municipio_ = 0;
    bool automatico_ = false;
    bool aguardando_ = false;
    int contagem_ = 10;
    int solicitacoes_ = 0;
    QDateTime ultimaSolicitacao_;
};

// The NFS-e number of the operation's request, when authorised with a
// number above 0: the RPS kept in `mov_nfse`, the operation's number and
// the operation type's series, the receivables "<number>/<part>", in one
// unit of work. False when nothing changed.
bool AplicarNumeroNFSe(int idNfComercio);

}  // namespace exchange

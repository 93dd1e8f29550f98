#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace platform::db {
class Transaction;
}

// The questions an NF-e capture asks its user while it reads a file: our
// operation type for the supplier's nature, our CFOP for the supplier's
// CFOP, the recipient of one of our own NF-e that could not be matched.
// The screens answer them through modal pickers (registered at start-up);
// tests answer by script. Each answer is either a choice with its value or
// an abort of the current document.

namespace exchange {

// The group "Informações do XML" at the top of every picker.
struct InformacoesXML {
    QString arquivo;  // the XML file's name (without folder)
    bool temDestinatario = false;
    QString destinatarioDocumento, destinatarioNome;
    QString emitenteDocumento, emitenteNome;
    QString serie, numero;
    QString dEmi, dhEmi;  // as written in ide
};

// The lines of "Informações do XML". `horaEmissao`: the emission date from
// dhEmi first, followed by its time (the nature picker); otherwise dEmi
// first and the date alone (the CFOP and recipient pickers).
QStringList LinhasInformacoesXML(const InformacoesXML& xml, bool horaEmissao);

template <typename T>
struct Resposta {
    bool escolhida = false;
    T valor{};
    static Resposta escolha(T v) { return Resposta{true, std::move(v)}; }
    static Resposta aborta() { return Resposta{}; }
};

struct PedidoNatureza {
    InformacoesXML xml;
    QString documentoEmitente;  // the rule's key
    QString natureza;           // ide/natOp
    QString cfopPrimeiroItem;
    QString tipo;  // "Terceiro" or "Próprio"
};

struct PedidoCfop {
    InformacoesXML xml;
    QString documentoEmitente;
    int idFornecedor = 0;
    QString cfopFornecedor;
    QString codigoProduto, descricao, ncm, unidade, precoUnitario, origem;
};

struct PedidoDestinatario {
    InformacoesXML xml;
    QString nomeXml;     // dest/xNome
    int idProposto = 0;  // a person of that very name, only proposed
};

struct PedidoProduto {
    InformacoesXML xml;
    int idFornecedor = 0;
    QString codigo, descricao, ncm, unidade, precoUnitario, cest;
    bool existeGenerico = false;  // the generic product -99 is registered
    // The capture's unit of work: the picker searches through it, so a
    // product the capture created for an earlier item is found.
    platform::db::Transaction* tr = nullptr;
};

// The answer of the product picker: a registered product, a new product of
// that name, or the generic product (fixed for the issuer or not).
struct EscolhaProduto {
    int idProduto = 0;
    QString nomeNovo;
    bool generico = false;
    bool fixarGenerico = false;
};

class DecisoesImportacao {
public:
    virtual ~DecisoesImportacao() = default;
    // The operation type (tab_nat_operacao) for the supplier's nature.
    virtual Resposta<int> naturezaOperacao(const PedidoNatureza& pedido) = 0;
    // Our CFOP (four digits of the mirrored group) for the supplier's.
    virtual Resposta<QString> cfop(const PedidoCfop& pedido) = 0;
    // The person that stands for the recipient.
    virtual Resposta<int> destinatario(const PedidoDestinatario& pedido) = 0;
    // The product of an item no code stands for ("Pesquisa de Produto Não
    // Identificado"). Nothing answers an abort.
    virtual Resposta<EscolhaProduto> produto(const PedidoProduto&) { return Resposta<EscolhaProduto>::aborta(); }
};

// The pickers registered by the screens; null when none is.
void setDecisoesImportacao(std::shared_ptr<DecisoesImportacao> decisoes);
DecisoesImportacao* decisoesImportacao();

}  // namespace exchange

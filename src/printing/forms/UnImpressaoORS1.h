#pragma once

#include "printing/forms/UnLayoutComposto.h"

#include <memory>

// The technical-visit quotes ORS1 and ORS2, each a composite: the heading
// (company, client, title), one block per equipment with its defects, for
// ORS1 the parts to be replaced and the services to be executed, and the
// totals with the observations, terms and the client's acceptance.
namespace printing::forms {

enum class ModeloVisita { ORS1, ORS2 };

// What the operation form shows that the quote prints: its "Omitir Preço
// de Cada Produto" and "Omitir Preço de Cada Serviço" boxes and, for ORS2,
// the texts of its payment-plan and freight-type lookups. Read from the
// document when the print starts; a test sets it by hand.
struct ContextoVisita {
    bool omitirPrecoProduto = false;
    bool omitirPrecoServico = false;
    QString planoPagto;  // "<NENHUM>" prints nothing
    QString tipoFrete;
};
ContextoVisita LeContextoVisita(int idNfComercio);

class TfrmOrcamentoVisitaTecnica : public ParteLayout {
public:
    explicit TfrmOrcamentoVisitaTecnica(ModeloVisita modelo);
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Pedido;

private:
    ModeloVisita modelo_;
    std::unique_ptr<BlocoEmpresa> empresa_;
};

// One block per equipment: 105 units high with the reported defect, 67
// without; the defect found under it when there is one.
class TfrmOrcamentoVisitaTecnica3 : public ParteLayout {
public:
    TfrmOrcamentoVisitaTecnica3();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_NF_COMERCIO_SERIE;
};

// Parts (ORS1): the items with their prices, unless omitted.
class TfrmOrcamentoVisitaTecnica4 : public ParteLayout {
public:
    TfrmOrcamentoVisitaTecnica4();
    void Abre(int idNfComercio, const ContextoVisita& contexto);
    platform::db::Rows IBQ_Produtos;

private:
    bool omitir_ = false;
    QString mascaraQuantidade_;
};

// Services (ORS1): the service lines with their prices, unless omitted,
// and their technical specifications when the document shows them.
class TfrmOrcamentoVisitaTecnica1 : public ParteLayout {
public:
    TfrmOrcamentoVisitaTecnica1();
    void Abre(int idNfComercio, const ContextoVisita& contexto);
    platform::db::Rows IBQ_Servicos;

private:
    bool omitir_ = false;
    bool especificacoes_ = false;
    QString mascaraQuantidade_;
};

// Totals, observations, terms and acceptance (ORS1's
// TfrmOrcamentoVisitaTecnica2, ORS2's TfrmOrcamentoVisitaORS21).
class TfrmOrcamentoVisitaTecnica2 : public ParteLayout {
public:
    explicit TfrmOrcamentoVisitaTecnica2(ModeloVisita modelo);
    void Abre(int idNfComercio, const ContextoVisita& contexto);
    platform::db::Rows IBQ_Valores;
    // How much the observations grew the frame (units of 1/96 inch).
    int crescimentoObservacoes = 0;

private:
    ModeloVisita modelo_;
};

// Lines the observations take: one at each line break and one each time a
// line passes 38 characters, over the text as stored.
int LinhasObservacoes(const QString& texto);

PartesLayout PartesVisita(int idNfComercio, ModeloVisita modelo, const ContextoVisita& contexto);
bool ImprimeORS1();
bool ImprimeORS2();

}  // namespace printing::forms

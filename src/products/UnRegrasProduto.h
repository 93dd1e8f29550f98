#pragma once

#include "data/UnDmProdutos.h"
#include "platform/core/Decimal.h"

#include <QString>
#include <functional>

// The rules of the product datasets of dmProdutos: the defaults of a new
// product, the checks of a save (codes fit for an NF-e, NCM, TIPI
// exception, IPI legal framework, tax situation codes and their rates,
// batches, app publishing), the internal code drawn when empty, the price
// marks with the rewrite of the price-by-quantity rows, the sales-force app
// marks, the change log and the refusals and supplier rows of a delete.

namespace products {

// What the rules ask of the product register while it is open; without a
// screen they do without (no focus, no page, no grid).
class TelaCadastroProdutos {
public:
    virtual ~TelaCadastroProdutos() = default;
    virtual void focaCodigoInterno() {}
    virtual void focaCodigoNF() {}
    virtual void mostraTributacao() {}                   // pc to TabSheet5
    virtual void mostraPublicacaoApp(bool /*limite*/) {} // TabSheet6 / TabSheet13, DBEdit89 or DBEdit90
    virtual bool mostraPrecos() { return false; }        // pc shows tsPreco
    virtual void PopulaGridPrecoQtd() {}
    virtual void HabilitaDesabilitaCodigoInternoFabricante(bool /*habilita*/) {}
};
void setTelaCadastroProdutos(TelaCadastroProdutos* tela);

// Services of the commercial area the save reaches at start-up: the NF-e
// code check and the price-table marks for the app. Unset, a code is
// always acceptable and no mark is made.
struct ServicosProduto {
    std::function<bool(const QString&)> CodigoForaPadraoNFe;
    std::function<void(int)> MarcaTabelasPrecoApp;
};
void setServicosProduto(ServicosProduto servicos);
const ServicosProduto& servicosProduto();

// Where product photos live ("Produtos" beside the start-up ini); empty:
// photos are not renamed.
void setPastaFotosProdutos(std::function<QString()> pasta);
// The folder installed (empty when none).
QString pastaFotosProdutos();

// The photo file of a product code: "<code>.jpg" with every character other
// than letters, digits, "-", "_" and "." replaced by "_", and no leading
// dot, so a code never names a file outside the folder.
QString NomeArquivoFotoProduto(const QString& codigo);
// Renames the photo of the old code to the new one in the folder, when the
// old file exists and the new name is free. True when renamed.
bool RenomeiaFotoProduto(const QString& pasta, const QString& codigoAntigo, const QString& codigoNovo);

// Refuses (message and silent abort) a tax situation code that the tax
// ("IPI", "PIS" or "COFINS") does not know for the direction (1 entry, 2 exit).
void ValidaCSTProduto(const QString& imposto, int direcao, int codigo);

// Attaches the rules to IBQ_Produto and IBQ_Produtos.
void InstalaRegrasProduto(TdmProdutos& dm);

// Saves the product being inserted or edited as one unit of work: the key of
// a new product (largest plus one), the post with its checks, the row
// applied, then the price-by-quantity rows rewritten from the new prices;
// commit. A refusal or failure leaves nothing written. The photo
// follows a new code and the app marks are made once the save is committed.
void SalvaProduto(TdmProdutos& dm);

// What the register knew of the edit when it asked for the save: the seven
// prices and the internal code as the edit found them, and which code
// editor holds the focus. The save's price marks and photo rename compare
// against these; a save without a context compares against what the rules
// took when the edit began.
struct ContextoGravacaoProduto {
    bool temValoresIniciais = false;
    platform::Decimal vl_compra, vl_custo, vl_minimo, vl_maximo, vl_atacado, vl_venda, vl_preco_base;
    QString nome_antigo;
    bool focoCodigoInterno = false;  // "Código Interno" is being typed in
    bool focoCodigoNF = false;       // "Código p/ NF" is being typed in
};
void SalvaProduto(TdmProdutos& dm, const ContextoGravacaoProduto& contexto);

// Deletes the current product with its supplier rows as one unit of work;
// a refusal or failure leaves both as they were.
void ExcluiProduto(TdmProdutos& dm);

}  // namespace products

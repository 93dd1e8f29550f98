#include "exchange/forms/ExchangeForms.h"

#include "exchange/UnTipoEmissaoUniNFe.h"
#include "exchange/forms/UnCadastroVeiculos.h"
#include "exchange/forms/UnCancelarDocumentoNFe.h"
#include "exchange/forms/UnCapturaCTeTelas.h"
#include "exchange/forms/UnCapturaNFeTelas.h"
#include "exchange/forms/UnCartasCorrecaoNFe.h"
#include "exchange/forms/UnConfiguracoesEstacao.h"
#include "exchange/forms/UnConfiguracoesUninfe.h"
#include "exchange/forms/UnConhecimentoTransporteEletronico.h"
#include "exchange/forms/UnConhecimentoTransporteTerceiros.h"
#include "exchange/forms/UnConversoesImportacao.h"
#include "exchange/forms/UnDecisoesImportacaoTelas.h"
#include "exchange/forms/UnDetalhesNFe.h"
#include "exchange/forms/UnFerramentasNFe.h"
#include "exchange/forms/UnParEncerramentoMDFeAvulso.h"
#include "exchange/forms/UnDetalhesNFSe.h"
#include "exchange/forms/UnInutilizacaoNumeracaoNFe.h"
#include "exchange/forms/UnJanelasImpressaoNFe.h"
#include "exchange/forms/UnCadastrarCIOTMDF.h"
#include "exchange/forms/UnManifestoDocEletronico.h"
#include "exchange/forms/UnParExportarNFEntradaSaida.h"
#include "shell/forms/UnMSgCheck.h"

#include <QCheckBox>
#include <QPushButton>

namespace exchange::forms {

namespace {

// The acknowledgement box with OK captioned "Ok": with the check box when the
// notice must be acknowledged, without it (OK enabled) otherwise.
void mostraAvisoContingencia(const QString& texto, bool exigeCiencia)
{
    TfrmMsgCheck janela;
    janela.PCTextodeInformacao(QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    janela.btOk->setText(QStringLiteral("Ok"));
    janela.btOk->setVisible(true);
    janela.cbxCondicao->setVisible(exigeCiencia);
    janela.cbxCondicao->setChecked(false);
    janela.btOk->setEnabled(!exigeCiencia);
    janela.ShowModal();
}

}  // namespace

void installExchangeForms()
{
    exchange::setContingencyNotice(mostraAvisoContingencia);
    installConfiguracoesUninfe();
    installConfiguracoesEstacao();
    installDetalhesNFe();
    installDetalhesNFSe();
    installCancelarDocumento();
    installJanelasImpressaoNFe();
    installInutilizacaoNumeracaoNFe();
    installCartasCorrecao();
    installConversoesImportacao();
    installDecisoesImportacao();
    installCapturaNFe();
    installCapturaCTe();
    installCadastroVeiculos();
    installManifestoDocEletronico();
    installCadastrarCIOTMDF();
    installConhecimentoTransporteTerceiros();
    installConhecimentoTransporteEletronico();
    installParExportarNFEntradaSaida();
    installFerramentasNFe();
    installParEncerramentoMDFeAvulso();
}

}  // namespace exchange::forms

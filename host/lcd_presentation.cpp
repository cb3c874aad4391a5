// Showing the LCD buffer on Panel1 through OpenGL: the whole buffer as one picture a pass.
#include <GL/gl.h>
#include <GL/glu.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QScreen>

#include "graphics/lcd.h"
#include "host/pcmain.h"
#include "host/simulation.h"
#include "instrument/state.h"
#include "screens/screens.h"

namespace {
// Every buffer value as a texel 0xAARRGGBB; values without a palette entry black.
uint32_t TexelColours[256];
}  // namespace

LcdSurface::LcdSurface(TfrmMain* form) : Form(form) { setSurfaceType(QSurface::OpenGLSurface); }

void LcdSurface::exposeEvent(QExposeEvent*) {
    if (Form) Form->FormPaint();
}

void TfrmMain::FormCreate() {
    // The panel's own native surface: what the drawing goes to.
    LcdWindow = new LcdSurface(this);
    SetupPixelFormat();
    LcdContainer = QWidget::createWindowContainer(LcdWindow, Panel1);
    LcdContainer->setGeometry(0, 0, Panel1->width(), Panel1->height());
    LcdContainer->setFocusPolicy(Qt::NoFocus);
    LcdWindow->create();
    connect(LcdWindow, &QWindow::screenChanged, this, &TfrmMain::FormResize);  // its pixel density may differ

    RenderingContext = new QOpenGLContext;
    RenderingContext->setFormat(LcdWindow->requestedFormat());
    if (!RenderingContext->create()) {
        delete RenderingContext;
        RenderingContext = nullptr;
        ShowFailure("Creating Rendering Context failed.");
    } else if (!RenderingContext->makeCurrent(LcdWindow)) {
        ShowFailure("MakeCurrent of rendering context failed.");
    } else {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        CreateLcdTexture();
    }
    ScreenHandler = RunScreen;  // a screen is installed even before the first "&On"
}

void TfrmMain::SetupPixelFormat() {
    // Double-buffered RGBA, 24 colour bits and a 32-bit depth buffer; the window
    // system picks the closest format it has.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(32);
    LcdWindow->setFormat(format);
}

void TfrmMain::ShowFailure(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

bool TfrmMain::MakeLcdCurrent() {
    // Checked before anything else: a surface that is gone would otherwise only look unexposed.
    return RenderingContext && LcdWindow && !WindowGone && RenderingContext->makeCurrent(LcdWindow);
}

qreal TfrmMain::LcdPixelScale() const {
    // Device pixels per panel pixel: more than one on a high-density screen.
    return qMax(qreal(1), LcdWindow->devicePixelRatio());
}

void TfrmMain::FormResize() {
    if (!MakeLcdCurrent()) return;
    const int w = Panel1->width();
    const int h = Panel1->height();
    const qreal k = LcdPixelScale();
    // One unit is one panel pixel and y grows downward; with the viewport one pixel
    // low, LCD row y lands on panel row y + 1.
    glViewport(0, -qRound(k), qRound(w * k), qRound(h * k));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, w, h, -1);
    glMatrixMode(GL_MODELVIEW);
    FormPaint();  // a new pixel density needs the picture drawn again at its scale
}

void TfrmMain::DrawLcdPoints() {
    // Every LCD pixel becomes one texel of a 160 x 128 picture, uploaded at once and drawn
    // as one quad with nearest filtering: each pixel a sharp block of device pixels.
    // Indices without a palette entry of their own stay black.
    static uint32_t texels[LcdWidth * LcdHeight];
    for (int i = 0; i < LcdWidth * LcdHeight; ++i) texels[i] = TexelColours[LcdBuffer[i]];
    glLoadIdentity();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, LcdWidth, LcdHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
    // The LCD's edges are the panel's row boundaries 1 and 129 (counted from the top);
    // with the vertical scale of h / (h + 1) panel pixels per unit, boundary r lies at
    // the coordinate (r - 1) * (h + 1) / h - 1.
    const float h = float(Panel1->height());
    const float top = -1;
    const float bottom = LcdHeight * (h + 1) / h - 1;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, top);
    glTexCoord2f(1, 0);
    glVertex2f(LcdWidth, top);
    glTexCoord2f(1, 1);
    glVertex2f(LcdWidth, bottom);
    glTexCoord2f(0, 1);
    glVertex2f(0, bottom);
    glEnd();
}

void TfrmMain::RenderLcd() {
    if (!MakeLcdCurrent()) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawLcdPoints();
    glFlush();
}

void TfrmMain::SwapLcdBuffers() {
    if (MakeLcdCurrent() && LcdWindow->isExposed()) RenderingContext->swapBuffers(LcdWindow);
}

void TfrmMain::FormPaint() {
    RenderLcd();
    // The running loop presents its next pass itself; while it is stopped nothing else
    // would, and the panel would keep whatever covered it.
    if (!LoopRunning) SwapLcdBuffers();
}

void TfrmMain::CreateLcdTexture() {  // deleted with the context
    for (int i = 0; i < LcdPaletteSize; ++i)
        TexelColours[i] = 0xff000000u | LcdPalette[i].r << 16 | LcdPalette[i].g << 8 | LcdPalette[i].b;
    glGenTextures(1, &LcdTexture);
    glBindTexture(GL_TEXTURE_2D, LcdTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);  // the texel's colour as it is
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, LcdWidth, LcdHeight, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glEnable(GL_TEXTURE_2D);  // the picture is all the context ever draws
}

void TfrmMain::FormDestroy() {
    if (RenderingContext) {
        RenderingContext->doneCurrent();
        delete RenderingContext;
        RenderingContext = nullptr;
    }
}
